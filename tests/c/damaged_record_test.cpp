// A record whose top was damaged by hand, as a release build (no assertions) meets it: it holds
// nothing and has no room. Every operation that reads or writes a slot refuses it, the noisy ones
// with their usual message, and leaves the record as it found it, so none ever reaches outside
// the buffer; the queries agree, so loops written on them end; stack_clear makes it sound again.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "stack1.h"
#include "stack1.hpp"
#include "support.h"

namespace {

class DamagedRecord : public ::testing::TestWithParam<int32_t> {
  protected:
    void SetUp() override {
        s_ = stack_create();
        ASSERT_NE(s_, nullptr);
        s_->top = GetParam();
    }
    void TearDown() override {
        s_->top = 0;  // so that stack_free meets a sound record
        stack_free(s_);
    }

    stack *s_ = nullptr;
};

TEST_P(DamagedRecord, PopIsRefusedAsEmptyAndLeavesTopAlone) {
    int32_t popped = 0;
    EXPECT_EQ(stdout_of([&] { popped = stack_pop(s_); }), STACK1_MESSAGE_EMPTY);
    EXPECT_EQ(popped, -1);
    EXPECT_EQ(s_->top, GetParam());
}

TEST_P(DamagedRecord, PushIsRefusedAsFullAndLeavesTopAlone) {
    EXPECT_EQ(stdout_of([&] { stack_push(s_, 7); }), STACK1_MESSAGE_FULL);
    EXPECT_EQ(s_->top, GetParam());
}

TEST_P(DamagedRecord, SilentCompanionsRefuseAndTouchNothing) {
    int32_t value = 0x5A5A5A5A;
    EXPECT_EQ(stack_try_pop(s_, &value), 0);
    EXPECT_EQ(stack_peek(s_, &value), 0);
    EXPECT_EQ(stack_peek_at(s_, 0, &value), 0);
    EXPECT_EQ(value, 0x5A5A5A5A);
    EXPECT_EQ(stack_try_push(s_, 7), 0);
    EXPECT_EQ(s_->top, GetParam());
}

// No depth reaches a slot, whatever the damaged top would make of it: the depths that count
// down from it (its own top - 1, one below, one past the capacity) and the ends of the range.
TEST_P(DamagedRecord, PeekAtRefusesEveryDepthAndTouchesNothing) {
    const int64_t top = GetParam();
    for (const int64_t depth : {top - 1, top - 2, top - STACK_CAPACITY - 1, int64_t{0}, int64_t{1},
                                int64_t{-1}, int64_t{STACK_CAPACITY - 1}, int64_t{STACK_CAPACITY},
                                int64_t{std::numeric_limits<int32_t>::min()},
                                int64_t{std::numeric_limits<int32_t>::max()}}) {
        if (depth < std::numeric_limits<int32_t>::min() ||
            depth > std::numeric_limits<int32_t>::max()) {
            continue;
        }
        int32_t value = 0x5A5A5A5A;
        EXPECT_EQ(stack_peek_at(s_, static_cast<int32_t>(depth), &value), 0) << "depth " << depth;
        EXPECT_EQ(value, 0x5A5A5A5A) << "depth " << depth;
    }
    EXPECT_EQ(s_->top, GetParam());
}

TEST_P(DamagedRecord, QueriesSayItHoldsNothingAndHasNoRoom) {
    EXPECT_EQ(stack_is_empty(s_), 1);
    EXPECT_EQ(stack_is_full(s_), 1);
    EXPECT_EQ(stack_size(s_), 0);
    EXPECT_EQ(s_->top, GetParam());
}

// The loops a caller writes on the queries end, having done nothing.
TEST_P(DamagedRecord, LoopsWrittenOnTheQueriesEnd) {
    int32_t value = 0;
    int32_t rounds = 0;
    while (stack_is_empty(s_) == 0 && rounds <= STACK_CAPACITY) {
        ++rounds;
        EXPECT_EQ(stack_try_pop(s_, &value), 0);
    }
    while (stack_size(s_) > 0 && rounds <= STACK_CAPACITY) {
        ++rounds;
        EXPECT_EQ(stack_try_pop(s_, &value), 0);
    }
    while (stack_is_full(s_) == 0 && rounds <= STACK_CAPACITY) {
        ++rounds;
        EXPECT_EQ(stack_try_push(s_, 1), 0);
    }
    EXPECT_EQ(rounds, 0);
}

TEST_P(DamagedRecord, ClearMakesItASoundEmptyStack) {
    stack_clear(s_);
    EXPECT_EQ(s_->top, 0);
    EXPECT_EQ(stack_is_empty(s_), 1);
    EXPECT_EQ(stack_is_full(s_), 0);
    EXPECT_EQ(stack_try_push(s_, 41), 1);
    EXPECT_EQ(stack_size(s_), 1);
    int32_t value = 0;
    EXPECT_EQ(stack_try_pop(s_, &value), 1);
    EXPECT_EQ(value, 41);
}

// stack1::Stack over the same record says the same, in its own types.
TEST_P(DamagedRecord, TheCxxClassSeesItEmptyFullAndRefusesEverything) {
    stack1::Stack wrapped(s_);
    EXPECT_TRUE(wrapped.empty());
    EXPECT_TRUE(wrapped.full());
    EXPECT_EQ(wrapped.size(), 0);
    EXPECT_FALSE(wrapped.try_push(7));
    EXPECT_EQ(wrapped.try_pop(), std::nullopt);
    EXPECT_EQ(wrapped.peek(), std::nullopt);
    EXPECT_EQ(wrapped.peek(0), std::nullopt);
    EXPECT_EQ(wrapped.peek(STACK_CAPACITY - 1), std::nullopt);
    const stack1::Stack::Values values = wrapped.values();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.size(), 0);
    EXPECT_EQ(values.begin(), values.end());
    EXPECT_EQ(values.rbegin(), values.rend());
    EXPECT_EQ(s_->top, GetParam());
    wrapped.clear();
    EXPECT_TRUE(wrapped.empty());
    EXPECT_FALSE(wrapped.full());
    EXPECT_TRUE(wrapped.try_push(7));
    EXPECT_EQ(wrapped.peek(), std::optional<int32_t>(7));
    EXPECT_EQ(wrapped.peek(0), std::optional<int32_t>(7));
    EXPECT_EQ(wrapped.values().size(), 1);
    static_cast<void>(wrapped.release());  // the fixture frees the record
}

// And so does a Batch, which writes nothing back.
TEST_P(DamagedRecord, AStackBatchHoldsNothingHasNoRoomAndLeavesTheRecordAlone) {
    stack1::Stack wrapped(s_);
    {
        stack1::Stack::Batch batch(wrapped);
        EXPECT_EQ(batch.size(), 0);
        EXPECT_FALSE(batch.try_push(7));
        EXPECT_EQ(batch.try_pop(), std::nullopt);
        EXPECT_EQ(batch.peek(), std::nullopt);
    }
    EXPECT_EQ(s_->top, GetParam());
    static_cast<void>(wrapped.release());  // the fixture frees the record
}

INSTANTIATE_TEST_SUITE_P(Top, DamagedRecord,
                         ::testing::Values(-1, -5, STACK_CAPACITY + 1, 200,
                                           std::numeric_limits<int32_t>::max(),
                                           std::numeric_limits<int32_t>::min()),
                         [](const ::testing::TestParamInfo<int32_t> &param_info) {
                             const int32_t top = param_info.param;
                             return top < 0 ? "Minus" + std::to_string(-int64_t{top})
                                            : std::to_string(top);
                         });

}  // namespace
