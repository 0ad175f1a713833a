// stack_copy between stacks at every pair of fill levels, and onto itself: the destination ends
// holding exactly the source's values, bottom to top, whatever it held before; the source is
// unchanged; slots above the copied top are not written; nothing is written to the output.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "levels.h"
#include "stack1.h"
#include "support.h"

namespace {

using levels::Level;

// Fills s with count values drawn from base, so that two stacks' values can be told apart. The
// slots above them hold base - 1, so that every slot has been written and can be compared.
void fill(stack *s, int32_t count, int32_t base) {
    while (stack_try_push(s, base - 1) == 1) {
    }
    stack_clear(s);
    for (int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(stack_try_push(s, base + 7 * i), 1);
    }
}

// What s holds, read in place, bottom to top.
std::vector<int32_t> held_values(const stack *s) {
    std::vector<int32_t> values;
    for (int32_t depth = stack_size(s) - 1; depth >= 0; --depth) {
        int32_t value = 0;
        EXPECT_EQ(stack_peek_at(s, depth, &value), 1);
        values.push_back(value);
    }
    return values;
}

class CopyBetweenLevels : public ::testing::TestWithParam<std::tuple<Level, Level>> {
  protected:
    void SetUp() override {
        src_ = stack_create();
        dst_ = stack_create();
        ASSERT_NE(src_, nullptr);
        ASSERT_NE(dst_, nullptr);
        fill(src_, std::get<0>(GetParam()).held, 1000);
        fill(dst_, std::get<1>(GetParam()).held, -5000);
    }
    void TearDown() override {
        stack_free(src_);
        stack_free(dst_);
    }

    stack *src_ = nullptr;
    stack *dst_ = nullptr;
};

TEST_P(CopyBetweenLevels, TheDestinationHoldsTheSourcesValuesInOrderAndTheSourceIsUnchanged) {
    const std::vector<int32_t> before = held_values(src_);
    const int32_t *const dst_buffer = dst_->items;
    const std::string written = stdout_and_stderr_of([&] { stack_copy(dst_, src_); });
    EXPECT_EQ(written, "");
    EXPECT_EQ(held_values(dst_), before);
    EXPECT_EQ(held_values(src_), before);
    EXPECT_EQ(stack_size(dst_), stack_size(src_));
    EXPECT_EQ(dst_->items, dst_buffer);  // its own buffer, not the source's
    EXPECT_NE(dst_->items, src_->items);
    EXPECT_TRUE(STACK1_RECORD_IS_SOUND(dst_));
}

// The two stacks are independent afterwards: a change to either leaves the other alone.
TEST_P(CopyBetweenLevels, TheCopyAndTheSourceChangeIndependently) {
    stack_copy(dst_, src_);
    const std::vector<int32_t> copied = held_values(dst_);
    int32_t value = 0;
    stack_clear(src_);
    EXPECT_EQ(held_values(dst_), copied);
    fill(src_, 3, 1);
    if (stack_try_pop(dst_, &value) == 1) {
        EXPECT_EQ(value, copied.back());
    }
    EXPECT_EQ(held_values(src_), (std::vector<int32_t>{1, 8, 15}));
}

// The slots above the copied top keep what the destination had there: only the values held
// move, so a short copy into a full stack costs no more than the values it copies.
TEST_P(CopyBetweenLevels, NoSlotAboveTheCopiedTopIsWritten) {
    const int32_t copied = stack_size(src_);
    std::vector<int32_t> slots(dst_->items, dst_->items + STACK_CAPACITY);
    stack_copy(dst_, src_);
    for (int32_t i = copied; i < STACK_CAPACITY; ++i) {
        EXPECT_EQ(dst_->items[i], slots[static_cast<std::size_t>(i)]) << "slot " << i;
    }
}

std::string level_pair_name(const ::testing::TestParamInfo<std::tuple<Level, Level>> &info) {
    return std::string(std::get<0>(info.param).name) + "Onto" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Levels, CopyBetweenLevels,
                         ::testing::Combine(levels::all(), levels::all()), level_pair_name);

class CopyOntoItself : public ::testing::TestWithParam<Level> {};

TEST_P(CopyOntoItself, ChangesNothing) {
    stack *s = stack_create();
    ASSERT_NE(s, nullptr);
    fill(s, GetParam().held, 40);
    const std::vector<int32_t> before = held_values(s);
    const std::vector<int32_t> slots(s->items, s->items + STACK_CAPACITY);
    stack_copy(s, s);
    EXPECT_EQ(held_values(s), before);
    EXPECT_EQ(std::vector<int32_t>(s->items, s->items + STACK_CAPACITY), slots);
    stack_free(s);
}

INSTANTIATE_TEST_SUITE_P(Levels, CopyOntoItself, levels::all(), levels::name);

}  // namespace
