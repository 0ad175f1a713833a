// The C++ interface: stack1::Stack over the same record. Its types (copyable, nothrow
// movable), its members at the fill levels of the C tests, the optional that tells a popped -1
// from an empty stack, the range of held values and what changes do to it, ownership across
// moves, release and adoption, and Stack::Batch. Leaks show up under valgrind and
// LeakSanitizer, which run this suite.
#include "stack1.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "levels.h"
#include "support.h"

namespace {

using stack1::Stack;

static_assert(std::is_nothrow_move_constructible_v<Stack> &&
              std::is_nothrow_move_assignable_v<Stack>);
static_assert(std::is_default_constructible_v<Stack>);  // exceptions are on here
static_assert(std::is_same_v<decltype(stack1::capacity), const int32_t>);
static_assert(stack1::capacity == 100);
static_assert(noexcept(Stack::create()) &&noexcept(std::declval<Stack &>().try_pop()));
static_assert(std::is_same_v<decltype(std::declval<Stack &>().try_pop()), std::optional<int32_t>>);
static_assert(
    std::is_same_v<decltype(std::declval<const Stack &>().peek(0)), std::optional<int32_t>>);
static_assert(noexcept(std::declval<const Stack &>().peek(0)) &&noexcept(
    std::declval<const Stack &>().values()));
// The range is read-only, and its iterators are random access: the standard algorithms take them.
using Values = Stack::Values;
static_assert(std::is_same_v<Values::const_iterator, const int32_t *>);
static_assert(std::is_same_v<decltype(std::declval<const Values &>().begin()), const int32_t *>);
static_assert(
    std::is_same_v<std::iterator_traits<Values::const_reverse_iterator>::iterator_category,
                   std::random_access_iterator_tag>);
static_assert(std::is_nothrow_default_constructible_v<Values> &&
              std::is_trivially_copyable_v<Values>);
static_assert(!std::is_copy_constructible_v<Stack::Batch> &&
              !std::is_move_constructible_v<Stack::Batch>);  // it stays where it was opened

int32_t value_at(int32_t i) {
    return 2000 - 5 * i;
}

using levels::Level;

class StackAtLevel : public ::testing::TestWithParam<Level> {
  protected:
    void SetUp() override { refill(); }
    // Makes the stack hold the fixture's values again, from whatever it held.
    void refill() {
        s_.clear();
        for (int32_t i = 0; i < held(); ++i) {
            ASSERT_TRUE(s_.try_push(value_at(i)));
        }
    }
    static int32_t held() { return GetParam().held; }

    // Every member of the Stack answers for exactly these values, top first; then pops them.
    void expect_holds(const std::vector<int32_t> &top_first) {
        const auto count = static_cast<int32_t>(top_first.size());
        EXPECT_EQ(s_.size(), count);
        EXPECT_EQ(s_.empty(), count == 0);
        EXPECT_EQ(s_.full(), count == stack1::capacity);
        EXPECT_EQ(s_.peek(), count > 0 ? std::optional<int32_t>(top_first.front()) : std::nullopt);
        for (int32_t depth = -1; depth <= stack1::capacity; ++depth) {
            const bool held_there = depth >= 0 && depth < count;
            EXPECT_EQ(s_.peek(depth),
                      held_there ? std::optional<int32_t>(top_first[static_cast<size_t>(depth)])
                                 : std::nullopt)
                << "depth " << depth;
        }
        const Values values = s_.values();
        EXPECT_TRUE(std::equal(values.rbegin(), values.rend(), top_first.begin(), top_first.end()));
        EXPECT_EQ(s_.try_push(-9), count < stack1::capacity);
        if (count < stack1::capacity) {
            EXPECT_EQ(s_.try_pop(), std::optional<int32_t>(-9));
        }
        EXPECT_EQ(drain(), top_first);
    }

    // Pops everything, top first.
    std::vector<int32_t> drain() {
        std::vector<int32_t> popped;
        while (const std::optional<int32_t> value = s_.try_pop()) {
            popped.push_back(*value);
        }
        return popped;
    }
    Stack s_;
};

TEST_P(StackAtLevel, SizeEmptyAndFullReportTheFillLevel) {
    EXPECT_EQ(s_.size(), held());
    EXPECT_EQ(s_.empty(), held() == 0);
    EXPECT_EQ(s_.full(), held() == stack1::capacity);
}

TEST_P(StackAtLevel, PeekShowsTheTopValueOrNothing) {
    const std::optional<int32_t> top = s_.peek();
    EXPECT_EQ(top, held() > 0 ? std::optional<int32_t>(value_at(held() - 1)) : std::nullopt);
    EXPECT_EQ(drain(), levels::top_first(held(), value_at));
}

TEST_P(StackAtLevel, PeekAtADepthShowsThatValueFromTheTopOrNothing) {
    std::vector<int32_t> depths = {std::numeric_limits<int32_t>::min(), -1,
                                   std::numeric_limits<int32_t>::max()};
    for (int32_t depth = 0; depth <= stack1::capacity + 1; ++depth) {
        depths.push_back(depth);
    }
    for (const int32_t depth : depths) {
        const bool held_there = depth >= 0 && depth < held();
        EXPECT_EQ(s_.peek(depth),
                  held_there ? std::optional<int32_t>(value_at(held() - 1 - depth)) : std::nullopt)
            << "depth " << depth;
    }
    EXPECT_EQ(s_.peek(0), s_.peek());
    EXPECT_EQ(drain(), levels::top_first(held(), value_at));
}

// The range reads the stack in place: bottom to top forwards, top first backwards, with the
// standard algorithms and a range-for, and the stack is the same afterwards.
TEST_P(StackAtLevel, ValuesRunBottomToTopAndTopFirstBackwardsWithoutChangingTheStack) {
    std::vector<int32_t> top_first = levels::top_first(held(), value_at);
    const std::vector<int32_t> bottom_up(top_first.rbegin(), top_first.rend());
    const Values values = s_.values();
    EXPECT_EQ(values.size(), held());
    EXPECT_EQ(values.empty(), held() == 0);
    EXPECT_EQ(std::distance(values.begin(), values.end()), held());
    EXPECT_TRUE(std::equal(values.begin(), values.end(), bottom_up.begin(), bottom_up.end()));
    EXPECT_TRUE(std::equal(values.rbegin(), values.rend(), top_first.begin(), top_first.end()));
    std::vector<int32_t> seen;
    for (const int32_t v : s_.values()) {  // range-for itself is what is held here
        // cppcheck-suppress useStlAlgorithm
        seen.push_back(v);
    }
    EXPECT_EQ(seen, bottom_up);
    for (int32_t i = 0; i < held(); ++i) {  // random access: the i-th from either end
        EXPECT_EQ(values.begin()[i], bottom_up[static_cast<std::size_t>(i)]);
        EXPECT_EQ(values.rbegin()[i], s_.peek(i));
    }
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), int64_t{0}),
              std::accumulate(bottom_up.begin(), bottom_up.end(), int64_t{0}));
    EXPECT_EQ(drain(), levels::top_first(held(), value_at));
}

TEST_P(StackAtLevel, TryPushSucceedsExactlyWhenThereIsRoom) {
    const bool room = held() < stack1::capacity;
    EXPECT_EQ(s_.try_push(-7), room);
    std::vector<int32_t> expected = levels::top_first(held(), value_at);
    if (room) {
        expected.insert(expected.begin(), -7);
    }
    EXPECT_EQ(drain(), expected);
}

TEST_P(StackAtLevel, TryPopGivesTheTopValueOrNothing) {
    const std::optional<int32_t> popped = s_.try_pop();
    std::vector<int32_t> expected = levels::top_first(held(), value_at);
    if (held() > 0) {
        EXPECT_EQ(popped, expected.front());
        expected.erase(expected.begin());
    } else {
        EXPECT_EQ(popped, std::nullopt);
    }
    EXPECT_EQ(drain(), expected);
}

TEST_P(StackAtLevel, ClearEmptiesTheStackAndItTakesAFullLoadAgain) {
    s_.clear();
    EXPECT_TRUE(s_.empty());
    for (int32_t i = 0; i < stack1::capacity; ++i) {
        ASSERT_TRUE(s_.try_push(i));
    }
    EXPECT_TRUE(s_.full());
    EXPECT_FALSE(s_.try_push(1));
}

TEST_P(StackAtLevel, SilentMembersWriteNothing) {
    const std::string written = stdout_and_stderr_of([&] {
        static_cast<void>(s_.peek());
        for (int32_t depth = -1; depth <= stack1::capacity; ++depth) {
            static_cast<void>(s_.peek(depth));
        }
        for (const int32_t v : s_.values()) {
            static_cast<void>(v);
        }
        while (s_.try_push(1)) {
        }
        while (s_.try_pop()) {
        }
        static_cast<void>(s_.try_pop());
        s_.clear();
    });
    EXPECT_EQ(written, "");
}

// A Batch starts from what the Stack holds, answers as its members do, and leaves the Stack
// holding what the run left.
TEST_P(StackAtLevel, ABatchAnswersAsTheMembersDoAndLeavesWhatItRanTo) {
    const bool room = held() < stack1::capacity;
    std::vector<int32_t> expected = levels::top_first(held(), value_at);
    {
        Stack::Batch batch(s_);
        EXPECT_EQ(batch.size(), held());
        EXPECT_EQ(batch.peek(), s_.peek());
        EXPECT_EQ(batch.try_push(-7), room);
        if (room) {
            expected.insert(expected.begin(), -7);
        }
        EXPECT_EQ(batch.size(), static_cast<int32_t>(expected.size()));
        EXPECT_EQ(batch.peek(),
                  expected.empty() ? std::nullopt : std::optional<int32_t>(expected.front()));
        if (!expected.empty()) {
            EXPECT_EQ(batch.try_pop(), std::optional<int32_t>(expected.front()));
            expected.erase(expected.begin());
        }
    }
    EXPECT_EQ(s_.size(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(drain(), expected);
}

TEST_P(StackAtLevel, ABatchFillsToCapacityAndEmptiesToNothingThenRefuses) {
    Stack::Batch batch(s_);
    int32_t pushed = 0;
    while (batch.try_push(pushed)) {
        ++pushed;
    }
    EXPECT_EQ(pushed, stack1::capacity - held());
    EXPECT_EQ(batch.size(), stack1::capacity);
    int32_t popped = 0;
    while (batch.try_pop()) {
        ++popped;
    }
    EXPECT_EQ(popped, stack1::capacity);
    EXPECT_EQ(batch.size(), 0);
    EXPECT_EQ(batch.peek(), std::nullopt);
}

// What a Batch leaves is the Stack's own state: after a Batch that emptied the stack, one that
// filled it and one that touched nothing, each member of the Stack answers for the values left.
TEST_P(StackAtLevel, AfterABatchThatEmptiedFilledOrLeftItTheStackHoldsWhatTheBatchLeft) {
    enum class Run { kEmptied, kFilled, kUntouched };
    for (const Run run : {Run::kEmptied, Run::kFilled, Run::kUntouched}) {
        SCOPED_TRACE(run == Run::kEmptied  ? "emptied"
                     : run == Run::kFilled ? "filled"
                                           : "untouched");
        refill();
        std::vector<int32_t> expected = levels::top_first(held(), value_at);
        {
            Stack::Batch batch(s_);
            if (run == Run::kEmptied) {
                while (batch.try_pop()) {
                }
                expected.clear();
            } else if (run == Run::kFilled) {
                for (int32_t value = -1; batch.try_push(value); --value) {
                    expected.insert(expected.begin(), value);
                }
            }
        }
        expect_holds(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StackAtLevel, levels::all(), levels::name);

// Values reach the buffer at once; top reaches the record when the Batch goes, and a Batch made
// after it starts from there.
TEST(CxxBatch, TopReachesTheRecordWhenTheBatchGoes) {
    Stack s;
    ASSERT_TRUE(s.try_push(1));
    {
        Stack::Batch batch(s);
        ASSERT_TRUE(batch.try_push(2));
        ASSERT_TRUE(batch.try_push(3));
        EXPECT_EQ(s.get()->top, 1);
        EXPECT_EQ(s.get()->items[2], 3);
    }
    EXPECT_EQ(s.size(), 3);
    {
        Stack::Batch batch(s);
        EXPECT_EQ(batch.try_pop(), std::optional<int32_t>(3));
    }
    EXPECT_EQ(s.try_pop(), std::optional<int32_t>(2));
    EXPECT_EQ(s.try_pop(), std::optional<int32_t>(1));
    EXPECT_EQ(s.try_pop(), std::nullopt);
}

TEST(CxxBatch, OptionalTellsAStoredMinusOneFromAnEmptyStack) {
    Stack s;
    Stack::Batch batch(s);
    ASSERT_TRUE(batch.try_push(-1));
    EXPECT_EQ(batch.peek(), std::optional<int32_t>(-1));
    EXPECT_EQ(batch.try_pop(), std::optional<int32_t>(-1));
    EXPECT_EQ(batch.try_pop(), std::nullopt);
}

// What each member that changes the stack does to a range taken before it, and what a range
// taken after it shows.
TEST(CxxValues, APushLeavesAnEarlierRangeAsItWasAndALaterOneShowsTheNewTop) {
    Stack s;
    ASSERT_TRUE(s.try_push(1));
    ASSERT_TRUE(s.try_push(2));
    const Values before = s.values();
    const Values::const_iterator first = before.begin();
    ASSERT_TRUE(s.try_push(3));
    EXPECT_EQ(before.size(), 2);
    EXPECT_EQ(std::vector<int32_t>(before.begin(), before.end()), (std::vector<int32_t>{1, 2}));
    const Values after = s.values();
    EXPECT_EQ(after.begin(), first);  // the buffer does not move
    EXPECT_EQ(std::vector<int32_t>(after.rbegin(), after.rend()), (std::vector<int32_t>{3, 2, 1}));
}

TEST(CxxValues, AfterAPopOrAClearARangeTakenAgainShowsWhatIsHeld) {
    Stack s;
    for (int32_t i = 1; i <= 4; ++i) {
        ASSERT_TRUE(s.try_push(i));
    }
    EXPECT_EQ(s.try_pop(), std::optional<int32_t>(4));
    Values values = s.values();
    EXPECT_EQ(std::vector<int32_t>(values.rbegin(), values.rend()),
              (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(std::find(values.begin(), values.end(), 4), values.end());
    s.clear();
    values = s.values();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.begin(), values.end());
    EXPECT_EQ(values.rbegin(), values.rend());
    ASSERT_TRUE(s.try_push(9));
    values = s.values();
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.end()), (std::vector<int32_t>{9}));
}

TEST(CxxValues, ARangeOutlivesAMoveOfTheStackAndADefaultOneIsEmpty) {
    Stack a;
    ASSERT_TRUE(a.try_push(5));
    ASSERT_TRUE(a.try_push(6));
    const Values values = a.values();
    const Stack b(std::move(a));
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.end()), (std::vector<int32_t>{5, 6}));
    // The same buffer, which the record keeps wherever its owner moves.
    // cppcheck-suppress mismatchingContainerExpression
    EXPECT_EQ(b.values().begin(), values.begin());
    const Values none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), 0);
    EXPECT_EQ(none.begin(), none.end());
}

// A full stack's range holds every slot, and peek reaches the bottom one.
TEST(CxxValues, AFullStackShowsEverySlotInPushOrder) {
    Stack s;
    for (int32_t i = 0; i < stack1::capacity; ++i) {
        ASSERT_TRUE(s.try_push(-i));
    }
    const Values values = s.values();
    std::vector<int32_t> expected(static_cast<std::size_t>(stack1::capacity));
    std::iota(expected.begin(), expected.end(), 0);
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](int32_t i) { return -i; });
    EXPECT_TRUE(std::equal(values.begin(), values.end(), expected.begin(), expected.end()));
    EXPECT_EQ(s.peek(stack1::capacity - 1), std::optional<int32_t>(0));
    EXPECT_EQ(s.peek(stack1::capacity), std::nullopt);
}

TEST(CxxStack, OptionalTellsAStoredMinusOneFromAnEmptyStack) {
    Stack s;
    ASSERT_TRUE(s.try_push(-1));
    EXPECT_EQ(s.peek(), std::optional<int32_t>(-1));
    EXPECT_EQ(s.peek(0), std::optional<int32_t>(-1));
    EXPECT_EQ(s.try_pop(), std::optional<int32_t>(-1));
    EXPECT_EQ(s.try_pop(), std::nullopt);
    EXPECT_EQ(s.peek(), std::nullopt);
}

// push and pop are deprecated for their messages; these tests keep their behaviour pinned.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST(CxxStack, DeprecatedPushAndPopWriteTheCApisMessages) {
    Stack s;
    int32_t popped = 0;
    const std::string written = stdout_of([&] {
        popped = s.pop();
        while (s.try_push(3)) {
        }
        s.push(4);
    });
    EXPECT_EQ(popped, -1);
    EXPECT_EQ(written, STACK1_MESSAGE_EMPTY STACK1_MESSAGE_FULL);
    EXPECT_EQ(s.pop(), 3);
}
#pragma GCC diagnostic pop

TEST(CxxStack, CreateGivesAnEmptyStackOnTheSameRecordTheCApiSees) {
    std::optional<Stack> s = Stack::create();
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->empty());
    stack_push(s->get(), 9);  // the C API and the members share the record
    EXPECT_EQ(s->size(), 1);
    EXPECT_EQ(s->try_pop(), std::optional<int32_t>(9));
}

TEST(CxxOwnership, MoveConstructionTakesTheRecordAndLeavesNone) {
    Stack a;
    ASSERT_TRUE(a.try_push(1));
    ::stack *const record = a.get();
    Stack b(std::move(a));
    EXPECT_EQ(a.get(), nullptr);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(b.get(), record);
    EXPECT_EQ(b.try_pop(), std::optional<int32_t>(1));
}

TEST(CxxOwnership, MoveAssignmentFreesTheOldRecordAndTakesTheOther) {
    Stack a;
    Stack b;
    ASSERT_TRUE(a.try_push(1));
    ASSERT_TRUE(b.try_push(2));
    ::stack *const record = b.get();
    a = std::move(b);             // a's record is freed here, or valgrind and LSan report it
    EXPECT_EQ(b.get(), nullptr);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(a.get(), record);
    EXPECT_EQ(a.try_pop(), std::optional<int32_t>(2));

    Stack c;
    c = std::move(a);  // and a moved-from Stack can be assigned to again
    a = Stack();
    EXPECT_TRUE(a.empty());
}

TEST(CxxOwnership, SelfMoveAssignmentKeepsTheRecordAndItsValues) {
    Stack a;
    ASSERT_TRUE(a.try_push(5));
    Stack &alias = a;
    a = std::move(alias);
    EXPECT_EQ(a.try_pop(), std::optional<int32_t>(5));
}

TEST(CxxOwnership, ReleaseHandsTheRecordOverAndAdoptionTakesItBack) {
    Stack a;
    ASSERT_TRUE(a.try_push(6));
    ::stack *raw = a.release();
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(a.release(), nullptr);  // nothing left to give
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(stack_pop(raw), 6);

    Stack adopted(raw);  // freed when it goes, or valgrind and LSan report it
    EXPECT_TRUE(adopted.empty());
    Stack from_c(stack_create());
    EXPECT_TRUE(from_c.try_push(1));
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
TEST(CxxOwnershipDeathTest, AMovedFromStackAssertsOnUse) {
    Stack a;
    Stack b(std::move(a));
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_DEATH(static_cast<void>(a.try_push(1)), "holds no record");
}
#endif

}  // namespace
