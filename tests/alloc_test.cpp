// stack_create under an exhausted heap: each of its allocations fails in turn, once and from
// then on, until creation succeeds. Every failure must give null, write nothing and leak nothing.
#include <gtest/gtest.h>

#include <string>

#include "alloc_seam.h"
#include "stack1.h"
#include "support.h"

namespace {

class CreateUnderFailingHeap : public ::testing::TestWithParam<int> {};

TEST_P(CreateUnderFailingHeap, EachFailedAllocationGivesNullWritesNothingLeaksNothing) {
    const int failures = GetParam();
    int failed_creations = 0;
    for (int fail_at = 1;; ++fail_at) {
        SCOPED_TRACE("allocation " + std::to_string(fail_at) + " fails");
        ASSERT_LE(fail_at, 10) << "creation never succeeded";
        stack *s = nullptr;
        seam::arm(fail_at, failures);
        const std::string written = stdout_of([&] { s = stack_create(); });
        const seam::Counts seen = seam::disarm();
        EXPECT_EQ(written, "");
        if (s != nullptr) {
            EXPECT_EQ(seen.failures, 0);
            EXPECT_EQ(stack_is_empty(s), 1);
            stack_free(s);
            break;
        }
        ++failed_creations;
        EXPECT_EQ(seen.failures, 1);
        EXPECT_EQ(seen.live(), 0);
    }
    EXPECT_EQ(failed_creations, 2);  // the record, then the buffer
}

INSTANTIATE_TEST_SUITE_P(Modes, CreateUnderFailingHeap, ::testing::Values(1, seam::kForever),
                         [](const ::testing::TestParamInfo<int> &param_info) {
                             return param_info.param == 1 ? "FailOnce" : "FailFromThenOn";
                         });

}  // namespace
