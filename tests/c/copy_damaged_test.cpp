// stack_copy, and stack1::Stack's copies and the members that came with them, on records whose
// top was damaged by hand, as a release build (no assertions) meets them: a damaged source holds
// nothing, so the copy is empty and the source is left as it was; a damaged destination is made
// a sound stack holding the source's values; the rest see it empty with no room and leave it as
// it was, but for a Batch's clear, which makes it sound as Stack::clear does. No slot outside
// either buffer is read or written (ASan and valgrind run this suite).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "stack1.h"
#include "stack1.hpp"

namespace {

struct Damage {
    const char *name;
    int32_t top;  // cppcheck-suppress unusedStructMember ; read through GetParam
};

void PrintTo(const Damage &damage, std::ostream *os) {
    *os << damage.name;
}

class CopyWithDamagedTop : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        sound_ = stack_create();
        damaged_ = stack_create();
        ASSERT_NE(sound_, nullptr);
        ASSERT_NE(damaged_, nullptr);
        for (int32_t i = 0; i < 3; ++i) {
            ASSERT_EQ(stack_try_push(sound_, 10 + i), 1);
            ASSERT_EQ(stack_try_push(damaged_, 90 + i), 1);
        }
        damaged_->top = GetParam().top;
    }
    void TearDown() override {
        damaged_->top = 0;  // so that stack_free meets a sound record
        stack_free(damaged_);
        stack_free(sound_);
    }

    stack *sound_ = nullptr;
    stack *damaged_ = nullptr;
};

TEST_P(CopyWithDamagedTop, FromADamagedSourceTheCopyIsEmptyAndTheSourceIsLeftAlone) {
    stack_copy(sound_, damaged_);
    EXPECT_EQ(sound_->top, 0);
    EXPECT_EQ(stack_is_empty(sound_), 1);
    EXPECT_EQ(stack_is_full(sound_), 0);
    EXPECT_EQ(damaged_->top, GetParam().top);
    EXPECT_EQ(damaged_->items[0], 90);  // nothing moved either way
    EXPECT_EQ(sound_->items[0], 10);
}

TEST_P(CopyWithDamagedTop, ADamagedDestinationIsMadeSoundHoldingTheSourcesValues) {
    stack_copy(damaged_, sound_);
    EXPECT_TRUE(STACK1_RECORD_IS_SOUND(damaged_));
    EXPECT_EQ(stack_size(damaged_), 3);
    for (int32_t depth = 0; depth < 3; ++depth) {
        int32_t value = 0;
        EXPECT_EQ(stack_peek_at(damaged_, depth, &value), 1);
        EXPECT_EQ(value, 12 - depth);
    }
    EXPECT_EQ(sound_->top, 3);
}

TEST_P(CopyWithDamagedTop, BothDamagedGivesASoundEmptyDestination) {
    stack_copy(sound_, damaged_);
    sound_->top = GetParam().top;  // now both are damaged
    stack_copy(sound_, damaged_);
    EXPECT_EQ(sound_->top, 0);
    EXPECT_EQ(damaged_->top, GetParam().top);
}

// A damaged record copied onto itself is made sound and empty, as stack_clear would make it.
TEST_P(CopyWithDamagedTop, OntoItselfItBecomesASoundEmptyStack) {
    stack_copy(damaged_, damaged_);
    EXPECT_EQ(damaged_->top, 0);
    EXPECT_EQ(stack_try_push(damaged_, 5), 1);
    EXPECT_EQ(stack_size(damaged_), 1);
}

// The record stays the fixture's: each Stack below gives it back before it goes.
TEST_P(CopyWithDamagedTop, TheCxxMembersSeeItEmptyWithNoRoomAndLeaveItAlone) {
    stack1::Stack damaged(damaged_);
    stack1::Stack sound(sound_);
    EXPECT_EQ(damaged.available(), 0);
    damaged.reverse();
    EXPECT_FALSE(damaged.pop_into(sound));
    EXPECT_FALSE(sound.pop_into(damaged));
    EXPECT_EQ(sound.size(), 3);
    const std::optional<stack1::Stack> copy = damaged.clone();
    ASSERT_TRUE(copy.has_value());
    EXPECT_TRUE(copy->empty());
    EXPECT_FALSE(copy->full());
    EXPECT_TRUE(*copy == damaged);  // both hold nothing
    EXPECT_TRUE(damaged < sound);
    EXPECT_EQ(damaged_->top, GetParam().top);
    EXPECT_EQ(damaged_->items[0], 90);
    static_cast<void>(damaged.release());
    static_cast<void>(sound.release());
}

TEST_P(CopyWithDamagedTop, ABatchSeesItEmptyWithNoRoomUntilItsClearMakesItSound) {
    stack1::Stack damaged(damaged_);
    {
        stack1::Stack::Batch batch(damaged);
        EXPECT_TRUE(batch.empty());
        EXPECT_TRUE(batch.full());
        EXPECT_EQ(batch.peek(0), std::nullopt);
        EXPECT_TRUE(batch.values().empty());
    }
    EXPECT_EQ(damaged_->top, GetParam().top);
    {
        stack1::Stack::Batch batch(damaged);
        batch.clear();
        EXPECT_FALSE(batch.full());
        EXPECT_TRUE(batch.try_push(8));
    }
    EXPECT_EQ(damaged_->top, 1);
    EXPECT_EQ(damaged.peek(), std::optional<int32_t>(8));
    static_cast<void>(damaged.release());
}

INSTANTIATE_TEST_SUITE_P(Tops, CopyWithDamagedTop,
                         ::testing::Values(Damage{"MinusOne", -1},
                                           Damage{"OnePastCapacity", STACK_CAPACITY + 1},
                                           Damage{"Int32Min", std::numeric_limits<int32_t>::min()},
                                           Damage{"Int32Max", std::numeric_limits<int32_t>::max()}),
                         [](const ::testing::TestParamInfo<Damage> &param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
