// stack1::Stack's copies, comparisons, swap, room, reverse and pop_into, at the fill levels of
// the other tables, and the Batch's queries, clear and its debug check against a Stack used
// behind it. Leaks show up under valgrind and LeakSanitizer, which run this suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#include <ranges>
#endif

#include "levels.h"
#include "stack1.hpp"

namespace {

using levels::Level;
using stack1::Stack;

static_assert(std::is_copy_constructible_v<Stack> && std::is_copy_assignable_v<Stack>);
static_assert(std::is_nothrow_swappable_v<Stack> &&noexcept(
    std::declval<Stack &>().swap(std::declval<Stack &>())));
static_assert(Stack::max_size() == stack1::capacity);
static_assert(noexcept(std::declval<const Stack &>().clone()) &&noexcept(
    std::declval<Stack &>().assign(std::declval<const Stack &>())));
static_assert(
    std::is_same_v<decltype(std::declval<const Stack &>().clone()), std::optional<Stack>>);

// What s holds, bottom to top.
std::vector<int32_t> held(const Stack &s) {
    const Stack::Values values = s.values();
    return {values.begin(), values.end()};
}

// A stack holding count values drawn from base, so that two stacks' values can be told apart.
Stack filled(int32_t count, int32_t base) {
    Stack s;
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_TRUE(s.try_push(base + 3 * i));
    }
    return s;  // cppcheck-suppress uninitvar ; cppcheck does not see Stack()
}

class CxxPair : public ::testing::TestWithParam<std::tuple<Level, Level>> {
  protected:
    static int32_t first() { return std::get<0>(GetParam()).held; }
    static int32_t second() { return std::get<1>(GetParam()).held; }
    Stack a_ = filled(first(), 100);
    Stack b_ = filled(second(), -900);
};

TEST_P(CxxPair, ACopyHoldsTheSameValuesInItsOwnRecordAndChangesApart) {
    const std::vector<int32_t> values = held(a_);
    Stack copy(a_);
    EXPECT_NE(copy.get(), a_.get());
    EXPECT_EQ(held(copy), values);
    EXPECT_TRUE(copy == a_);
    copy.clear();
    EXPECT_EQ(held(a_), values);
    std::optional<Stack> cloned = a_.clone();
    ASSERT_TRUE(cloned.has_value());
    EXPECT_EQ(held(*cloned), values);
    a_.clear();
    EXPECT_EQ(held(*cloned), values);
}

// Assignment replaces whatever the target held, in the target's own record.
TEST_P(CxxPair, CopyAssignmentReplacesWhatWasHeldInTheSameRecord) {
    const std::vector<int32_t> values = held(a_);
    ::stack *const record = b_.get();
    int32_t *const buffer = b_.get()->items;
    b_ = a_;
    EXPECT_EQ(b_.get(), record);
    EXPECT_EQ(b_.get()->items, buffer);
    EXPECT_EQ(held(b_), values);
    EXPECT_EQ(held(a_), values);
    Stack c = filled(second(), 7);
    EXPECT_TRUE(c.assign(a_));
    EXPECT_EQ(held(c), values);
    b_.clear();  // and changes apart from a_
    EXPECT_EQ(held(a_), values);
}

// The comparisons read the values bottom to top and order them as std::vector (and so
// std::stack) orders the same values.
TEST_P(CxxPair, ComparisonsOrderTheValuesBottomToTopAsAVectorDoes) {
    for (const std::pair<Stack *, Stack *> &pair :
         {std::pair{&a_, &b_}, std::pair{&b_, &a_}, std::pair{&a_, &a_}}) {
        const Stack &x = *pair.first;
        const Stack &y = *pair.second;
        const std::vector<int32_t> vx = held(x);
        const std::vector<int32_t> vy = held(y);
        EXPECT_EQ(x == y, vx == vy);
        EXPECT_EQ(x != y, vx != vy);
        EXPECT_EQ(x < y, vx < vy);
        EXPECT_EQ(x <= y, vx <= vy);
        EXPECT_EQ(x > y, vx > vy);
        EXPECT_EQ(x >= y, vx >= vy);
#if __cplusplus >= 202002L
        EXPECT_EQ(x <=> y, vx <=> vy);
#endif
    }
}

TEST_P(CxxPair, SwapExchangesTheRecordsAndTheirValues) {
    const std::vector<int32_t> va = held(a_);
    const std::vector<int32_t> vb = held(b_);
    ::stack *const ra = a_.get();
    a_.swap(b_);
    EXPECT_EQ(held(a_), vb);
    EXPECT_EQ(held(b_), va);
    EXPECT_EQ(b_.get(), ra);
    using std::swap;
    swap(a_, b_);  // the free function, by argument-dependent lookup
    EXPECT_EQ(held(a_), va);
    EXPECT_EQ(a_.get(), ra);
}

// pop_into moves the top value across exactly when this stack has one and the other has room.
TEST_P(CxxPair, PopIntoMovesTheTopValueOntoTheOtherStackOrChangesNeither) {
    std::vector<int32_t> va = held(a_);
    std::vector<int32_t> vb = held(b_);
    const bool moves = !va.empty() && vb.size() < static_cast<std::size_t>(stack1::capacity);
    EXPECT_EQ(a_.pop_into(b_), moves);
    if (moves) {
        vb.push_back(va.back());
        va.pop_back();
    }
    EXPECT_EQ(held(a_), va);
    EXPECT_EQ(held(b_), vb);
}

std::string pair_name(const ::testing::TestParamInfo<std::tuple<Level, Level>> &info) {
    return std::string(std::get<0>(info.param).name) + "With" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Levels, CxxPair, ::testing::Combine(levels::all(), levels::all()),
                         pair_name);

class CxxLevel : public ::testing::TestWithParam<Level> {
  protected:
    static int32_t count() { return GetParam().held; }
    Stack s_ = filled(count(), 50);
};

TEST_P(CxxLevel, SelfAssignmentKeepsTheValues) {
    const std::vector<int32_t> values = held(s_);
    const Stack &alias = s_;
    s_ = alias;  // cppcheck-suppress selfAssignment ; the self-assignment under test
    EXPECT_EQ(held(s_), values);
    EXPECT_TRUE(s_.assign(alias));
    EXPECT_EQ(held(s_), values);
}

TEST_P(CxxLevel, AvailableIsTheRoomLeftAndZeroExactlyWhenFull) {
    EXPECT_EQ(s_.available(), stack1::capacity - count());
    EXPECT_EQ(s_.available() == 0, s_.full());
    EXPECT_EQ(s_.max_size(), stack1::capacity);
    int32_t pushed = 0;
    while (s_.try_push(0)) {
        ++pushed;
    }
    EXPECT_EQ(pushed, stack1::capacity - count());
}

TEST_P(CxxLevel, ReverseTurnsTheValuesUpsideDown) {
    std::vector<int32_t> values = held(s_);
    s_.reverse();
    std::reverse(values.begin(), values.end());
    EXPECT_EQ(held(s_), values);
    EXPECT_EQ(s_.peek(), values.empty() ? std::nullopt : std::optional<int32_t>(values.back()));
}

TEST_P(CxxLevel, PopIntoItselfKeepsTheValues) {
    const std::vector<int32_t> values = held(s_);
    EXPECT_EQ(s_.pop_into(s_), count() > 0 && count() < stack1::capacity);
    EXPECT_EQ(held(s_), values);
}

// The Batch's queries and clear answer as the Stack's own, before and after a push and a pop.
TEST_P(CxxLevel, TheBatchsQueriesAnswerAsTheStacksOwn) {
    const Stack reference(s_);
    {
        Stack::Batch batch(s_);
        EXPECT_EQ(batch.empty(), reference.empty());
        EXPECT_EQ(batch.full(), reference.full());
        EXPECT_EQ(held(reference),
                  std::vector<int32_t>(batch.values().begin(), batch.values().end()));
        for (int32_t depth = -1; depth <= stack1::capacity; ++depth) {
            EXPECT_EQ(batch.peek(depth), reference.peek(depth)) << "depth " << depth;
        }
        if (batch.try_pop()) {
            EXPECT_FALSE(batch.full());
            EXPECT_EQ(batch.peek(0), reference.peek(1));
        }
        EXPECT_EQ(batch.empty(), count() <= 1);
        batch.clear();
        EXPECT_TRUE(batch.empty());
        EXPECT_FALSE(batch.full());
        EXPECT_TRUE(batch.values().empty());
        EXPECT_EQ(batch.peek(0), std::nullopt);
        EXPECT_TRUE(batch.try_push(4));
    }
    EXPECT_EQ(held(s_), (std::vector<int32_t>{4}));
}

// data() is the bottom slot, where begin() starts; in C++20 the range algorithms and views take
// the range that values() returns, though it is a temporary.
TEST_P(CxxLevel, TheValuesDataIsTheBottomSlotAndTheRangeAlgorithmsTakeThem) {
    const Stack::Values values = s_.values();
    EXPECT_EQ(values.data(), values.begin());
    EXPECT_EQ(values.data(), s_.get()->items);
#if __cplusplus >= 202002L
    const std::vector<int32_t> bottom_up = held(s_);
    for (const int32_t v : {50, 53, 50 + 3 * (stack1::capacity - 2), 50 + 3 * count(), -1}) {
        const auto *const found = std::ranges::find(s_.values(), v);  // an iterator, never dangling
        const auto expected = std::find(bottom_up.begin(), bottom_up.end(), v);
        // cppcheck-suppress mismatchingContainerExpression ; positions in two ranges, compared
        EXPECT_EQ(found - values.begin(), expected - bottom_up.begin()) << "value " << v;
    }
#if !defined(__clang__) || __clang_major__ >= 16  // older clang cannot build any library view
    const auto top_first_view = std::views::reverse(s_.values());
    const std::vector<int32_t> top_first(top_first_view.begin(), top_first_view.end());
    EXPECT_EQ(top_first, std::vector<int32_t>(bottom_up.rbegin(), bottom_up.rend()));
#endif
#endif
}

INSTANTIATE_TEST_SUITE_P(Levels, CxxLevel, levels::all(), levels::name);

TEST(CxxCompare, TheFirstValueThatDiffersDecidesAndAShorterPrefixIsLess) {
    Stack a = filled(3, 1);  // 1 4 7
    Stack b = filled(2, 1);  // 1 4
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(b != a);
    ASSERT_TRUE(b.try_push(8));  // 1 4 8
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b.try_pop());
    ASSERT_TRUE(b.try_push(7));
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a <= b && a >= b);
    a.reverse();  // 7 4 1: the bottom value differs first, whatever follows
    EXPECT_TRUE(b < a);
}

// A Stack that holds no record, being moved from, takes a new one when assigned to.
TEST(CxxCopy, AMovedFromStackAssignedToTakesANewRecord) {
    const Stack source = filled(4, 9);
    Stack a;
    // cppcheck-suppress uninitvar ; cppcheck does not see Stack(), declared with exceptions on
    Stack b(std::move(a));
    a = source;  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    ASSERT_NE(a.get(), nullptr);
    EXPECT_EQ(held(a), held(source));
    Stack c(std::move(a));
    EXPECT_TRUE(a.assign(source));  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(held(a), held(source));
}

TEST(CxxCopy, SwapWithAStackThatHoldsNoRecordHandsTheRecordOver) {
    Stack a = filled(2, 3);
    Stack b(std::move(a));
    ::stack *const record = b.get();
    a.swap(b);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(a.get(), record);
    EXPECT_EQ(b.get(), nullptr);
    swap(a, a);
    EXPECT_EQ(a.get(), record);
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// The record's top changed behind an open Batch: the Batch's next operation stops on it, or its
// end does, before it writes its own top over the one the Stack wrote.
TEST(CxxBatchDeathTest, APushThroughTheStackBehindAnOpenBatchStopsAtTheBatchsNextOperation) {
    EXPECT_DEATH(
        {
            Stack s;
            Stack::Batch batch(s);
            static_cast<void>(batch.try_push(1));
            static_cast<void>(s.try_push(2));
            static_cast<void>(batch.size());
        },
        "used behind an open Batch");
}

TEST(CxxBatchDeathTest, APushThroughTheStackBehindAnOpenBatchStopsAtTheBatchsEnd) {
    EXPECT_DEATH(
        {
            Stack s;
            const Stack::Batch batch(s);
            static_cast<void>(s.try_push(2));
        },
        "used behind an open Batch");
}

// Each operation of the Batch checks, not only the first.
TEST(CxxBatchDeathTest, EveryBatchOperationChecks) {
    const std::vector<std::pair<const char *, void (*)(Stack::Batch &)>> operations = {
        {"try_push", [](Stack::Batch &b) { static_cast<void>(b.try_push(1)); }},
        {"try_pop", [](Stack::Batch &b) { static_cast<void>(b.try_pop()); }},
        {"peek", [](Stack::Batch &b) { static_cast<void>(b.peek()); }},
        {"peek(depth)", [](Stack::Batch &b) { static_cast<void>(b.peek(0)); }},
        {"values", [](Stack::Batch &b) { static_cast<void>(b.values()); }},
        {"size", [](Stack::Batch &b) { static_cast<void>(b.size()); }},
        {"empty", [](Stack::Batch &b) { static_cast<void>(b.empty()); }},
        {"full", [](Stack::Batch &b) { static_cast<void>(b.full()); }},
        {"clear", [](Stack::Batch &b) { b.clear(); }},
    };
    for (const auto &[name, operation] : operations) {
        SCOPED_TRACE(name);
        EXPECT_DEATH(
            {
                Stack s;
                Stack::Batch batch(s);
                operation(batch);
                static_cast<void>(s.try_push(2));
                operation(batch);
                std::_Exit(0);  // not reached in a debug build
            },
            "used behind an open Batch");
    }
}
#endif

}  // namespace

// The Batch as a translation unit built with NDEBUG sees it (cxx_batch_release.cpp).
std::size_t release_batch_size();
std::size_t release_batch_alignment();
int32_t release_batch_push_and_count(stack1::Stack::Batch &batch, int32_t value);

namespace {

// A Batch keeps one layout with and without NDEBUG, so one opened in a debug translation unit
// may be handed to code built for release and back: the release side's pushes land where the
// debug side's reads, and the debug check at the end sees the top it found.
TEST(CxxBatch, TranslationUnitsBuiltWithAndWithoutNdebugShareTheLayout) {
    EXPECT_EQ(release_batch_size(), sizeof(Stack::Batch));
    EXPECT_EQ(release_batch_alignment(), alignof(Stack::Batch));
    Stack s = filled(2, 10);
    {
        Stack::Batch batch(s);
        ASSERT_TRUE(batch.try_push(5));
        EXPECT_EQ(release_batch_push_and_count(batch, 6), 4);
        EXPECT_EQ(batch.size(), 4);
        EXPECT_EQ(batch.peek(), std::optional<int32_t>(6));
        EXPECT_EQ(batch.peek(1), std::optional<int32_t>(5));
    }
    EXPECT_EQ(held(s), (std::vector<int32_t>{10, 13, 5, 6}));
}

}  // namespace
