// The stack's use of the heap: what it allocates and releases, and stack_create under an
// exhausted heap, where each of its allocations fails in turn, once and from then on, until
// creation succeeds. Every failure must give null, write nothing and leak nothing.
#include <gtest/gtest.h>

#include <string>

#include <new>
#include <optional>

#include "alloc_seam.h"
#include "stack1.hpp"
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
        seam::Counts seen;
        // Armed only around the call: capturing stdout allocates too, and where the C++ runtime
        // is linked statically (Windows) its allocations would go through the seam as well.
        const std::string written = stdout_of([&] {
            seam::arm(fail_at, failures);
            s = stack_create();
            seen = seam::disarm();
        });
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

// The C++ ways in meet the same failures: create() gives an empty optional and Stack() throws
// std::bad_alloc, each writing nothing and leaking nothing.
TEST_P(CreateUnderFailingHeap, CxxCreateGivesNothingAndTheConstructorThrowsBadAlloc) {
    const int failures = GetParam();
    // The first exception in a process sets up the runtime's unwinder, which allocates for good;
    // linked in statically (Windows), that would go through the seam.
    try {
        throw std::bad_alloc();
    } catch (const std::bad_alloc &) {
    }
    for (int fail_at = 1; fail_at <= 2; ++fail_at) {
        SCOPED_TRACE("allocation " + std::to_string(fail_at) + " fails");
        bool created = true;
        bool threw = false;
        seam::Counts through_create;
        seam::Counts through_constructor;
        const std::string written = stdout_of([&] {
            seam::arm(fail_at, failures);
            created = stack1::Stack::create().has_value();
            through_create = seam::disarm();
            // Failing once: with the heap failing from then on, the exception itself could not
            // be had where the C++ runtime is linked in statically (Windows).
            seam::arm(fail_at, 1);
            try {
                const stack1::Stack s;
            } catch (const std::bad_alloc &) {
                threw = true;
            }
            through_constructor = seam::disarm();
        });
        EXPECT_EQ(written, "");
        EXPECT_FALSE(created);
        EXPECT_EQ(through_create.failures, 1);
        EXPECT_EQ(through_create.live(), 0);
        // Where the C++ runtime is linked in statically, the exception's own block goes through
        // the seam too, so only the balance is the same everywhere.
        EXPECT_TRUE(threw);
        EXPECT_EQ(through_constructor.live(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CreateUnderFailingHeap, ::testing::Values(1, seam::kForever),
                         [](const ::testing::TestParamInfo<int> &param_info) {
                             return param_info.param == 1 ? "FailOnce" : "FailFromThenOn";
                         });

}  // namespace

// The whole heap traffic of a stack: two blocks when it is made (the record and exactly
// STACK_CAPACITY values), both released when it is freed, and nothing in between, not even for
// a refused push or an empty pop.
TEST(StackHeapUse, CreateAllocatesRecordAndBufferAndFreeReleasesBoth) {
    seam::arm();
    stack *s = stack_create();
    const seam::Counts made = seam::disarm();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(made.allocations, 2);
    EXPECT_EQ(made.bytes, sizeof(stack) + STACK_CAPACITY * sizeof(int32_t));

    seam::arm();
    stack_free(s);
    const seam::Counts freed = seam::disarm();
    EXPECT_EQ(freed.allocations, 0);
    EXPECT_EQ(freed.releases, 2);
}

// Every operation between create and free, silent or not, on its succeeding and failing paths.
TEST(StackHeapUse, NoOperationBetweenCreateAndFreeTouchesTheHeap) {
    stack *s = stack_create();
    ASSERT_NE(s, nullptr);
    seam::Counts seen;
    const std::string written = stdout_of([&] {
        seam::arm();
        int32_t value = 0;
        for (int32_t i = 0; i < STACK_CAPACITY + 3; ++i) {  // the last three are refused
            stack_push(s, i);
        }
        static_cast<void>(stack_try_push(s, 1));  // refused
        static_cast<void>(stack_size(s));
        static_cast<void>(stack_is_full(s));
        static_cast<void>(stack_peek(s, &value));
        while (stack_is_empty(s) == 0) {
            stack_pop(s);
        }
        stack_pop(s);                                 // empty
        static_cast<void>(stack_try_pop(s, &value));  // empty
        static_cast<void>(stack_peek(s, &value));     // empty
        static_cast<void>(stack_try_push(s, 2));
        static_cast<void>(stack_try_pop(s, &value));
        stack_push(s, 3);
        stack_clear(s);
        seen = seam::disarm();
    });
    stack_free(s);
    EXPECT_EQ(seen.allocations, 0);
    EXPECT_EQ(seen.releases, 0);
    EXPECT_EQ(written,
              STACK1_MESSAGE_FULL STACK1_MESSAGE_FULL STACK1_MESSAGE_FULL STACK1_MESSAGE_EMPTY);
}
