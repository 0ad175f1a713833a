// stack_copy on records whose top was damaged by hand, as a release build (no assertions) meets
// them: a damaged source holds nothing, so the copy is empty and the source is left as it was;
// a damaged destination is made a sound stack holding the source's values. No slot outside
// either buffer is read or written (ASan and valgrind run this suite).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "stack1.h"

namespace {

struct Damage {
    const char *name;
    int32_t top;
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

INSTANTIATE_TEST_SUITE_P(Tops, CopyWithDamagedTop,
                         ::testing::Values(Damage{"MinusOne", -1},
                                           Damage{"OnePastCapacity", STACK_CAPACITY + 1},
                                           Damage{"Int32Min", std::numeric_limits<int32_t>::min()},
                                           Damage{"Int32Max", std::numeric_limits<int32_t>::max()}),
                         [](const ::testing::TestParamInfo<Damage> &param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
