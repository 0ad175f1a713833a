// The heap traffic of stack1::Stack's copies, through the allocation seam: a copy or a clone
// allocates one stack and no more; assignment into a Stack that holds a record allocates nothing;
// and every failure to allocate leaves nothing allocated, the copy constructor throwing
// std::bad_alloc, clone() giving nothing and assign() false.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "alloc_seam.h"
#include "stack1.hpp"

namespace {

using stack1::Stack;

Stack three_values() {
    Stack s;
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(s.try_push(i));
    }
    return s;
}

TEST(CxxCopyHeapUse, AssignmentIntoAStackThatHoldsARecordAllocatesNothing) {
    const Stack source = three_values();
    Stack target;
    seam::arm();
    target = source;
    const bool assigned = target.assign(source);
    const Stack &alias = target;
    target = alias;
    const seam::Counts seen = seam::disarm();
    EXPECT_TRUE(assigned);
    EXPECT_EQ(seen.allocations, 0);
    EXPECT_EQ(seen.releases, 0);
    EXPECT_EQ(target, source);
}

TEST(CxxCopyHeapUse, ACopyOrACloneAllocatesOneStack) {
    const Stack source = three_values();
    bool equal = false;
    seam::arm();
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
        const Stack copy(source);
        const std::optional<Stack> cloned = source.clone();
        equal = cloned && copy == source && *cloned == source;
    }
    const seam::Counts seen = seam::disarm();
    EXPECT_TRUE(equal);
    EXPECT_EQ(seen.allocations, 4);  // a record and its buffer, twice
    EXPECT_EQ(seen.live(), 0);
}

// The first exception in a process sets up the runtime's unwinder, which allocates for good;
// linked in statically (Windows), that would go through the seam, so it happens before arming.
void set_up_exceptions() {
    try {
        throw std::bad_alloc();
    } catch (const std::bad_alloc &) {
    }
}

// Each of a stack's two allocations fails in turn.
class CopyUnderFailingHeap : public ::testing::TestWithParam<int> {};

TEST_P(CopyUnderFailingHeap, TheCopyThrowsBadAllocAndLeavesNothingAllocated) {
    const Stack source = three_values();
    set_up_exceptions();
    bool threw = false;
    seam::arm(GetParam(), 1);
    bool copied = false;
    try {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
        const Stack copy(source);
        copied = copy == source;
    } catch (const std::bad_alloc &) {
        threw = true;
    }
    const seam::Counts seen = seam::disarm();
    EXPECT_TRUE(threw);
    EXPECT_FALSE(copied);
    EXPECT_EQ(seen.live(), 0);
    EXPECT_EQ(source.size(), 3);
}

TEST_P(CopyUnderFailingHeap, CloneGivesNothingAndLeavesNothingAllocated) {
    const Stack source = three_values();
    seam::arm(GetParam(), 1);
    const bool cloned = source.clone().has_value();
    const seam::Counts seen = seam::disarm();
    EXPECT_FALSE(cloned);
    EXPECT_EQ(seen.failures, 1);
    EXPECT_EQ(seen.live(), 0);
}

// A Stack that holds no record must make one; when it cannot, it still holds none.
TEST_P(CopyUnderFailingHeap, AssigningIntoAStackThatHoldsNoneFailsAndItStillHoldsNone) {
    const Stack source = three_values();
    Stack target;
    // cppcheck-suppress uninitvar ; cppcheck does not see Stack(), declared with exceptions on
    Stack taken(std::move(target));
    seam::arm(GetParam(), 1);
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    const bool assigned = target.assign(source);
    const seam::Counts through_assign = seam::disarm();
    set_up_exceptions();
    bool threw = false;
    seam::arm(GetParam(), 1);
    try {
        target = source;
    } catch (const std::bad_alloc &) {
        threw = true;
    }
    const seam::Counts through_operator = seam::disarm();
    EXPECT_FALSE(assigned);
    EXPECT_TRUE(threw);
    EXPECT_EQ(target.get(), nullptr);
    EXPECT_EQ(through_assign.live(), 0);
    EXPECT_EQ(through_operator.live(), 0);
}

INSTANTIATE_TEST_SUITE_P(Allocations, CopyUnderFailingHeap, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int> &param_info) {
                             return param_info.param == 1 ? std::string("TheRecordFails")
                                                          : std::string("TheBufferFails");
                         });

}  // namespace
