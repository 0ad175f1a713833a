// The mixed sequences that the benchmark replays: at every length (but 1) they end empty and
// never pop or peek an empty stack nor push onto a full one, so that a run through any
// contestant starts from an empty stack and stays within what every contestant can hold.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "workloads.h"

namespace {

using workloads::Op;

struct Walk {
    bool in_bounds = true;  // no pop or peek of an empty stack, no push onto a full one
    int32_t end_depth = 0;
    int32_t max_depth = 0;
};

Walk walk(const std::vector<Op> &ops) {
    Walk w;
    int32_t depth = 0;
    for (const Op op : ops) {
        if ((op == Op::kPush && depth == workloads::kDepth) || (op != Op::kPush && depth == 0)) {
            w.in_bounds = false;
        }
        depth += op == Op::kPush ? 1 : op == Op::kPop ? -1 : 0;
        w.max_depth = depth > w.max_depth ? depth : w.max_depth;
    }
    w.end_depth = depth;
    return w;
}

class MixedSequenceOfLength : public ::testing::TestWithParam<std::size_t> {};

// 10,001, 20,000 and 1,000,000 are lengths at which a push at one less than the decisions left
// once left a value behind; 2 and 3 end with a pop from depth 1, which would leave an empty
// stack with a decision still to make.
TEST_P(MixedSequenceOfLength, EndsEmptyWithinBoundsFromEverySeed) {
    for (const uint64_t seed : {0x2545F4914F6CDD1DULL, 0x9E3779B97F4A7C15ULL, 1ULL, 42ULL}) {
        const std::vector<Op> ops = workloads::mixed_sequence(GetParam(), seed);
        ASSERT_EQ(ops.size(), GetParam());
        const Walk w = walk(ops);
        EXPECT_TRUE(w.in_bounds) << "seed " << seed;
        EXPECT_EQ(w.end_depth, 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, MixedSequenceOfLength,
                         ::testing::Values(0, 2, 3, 4, 5, 99, 100, 101, 199, 200, 201, 10000, 10001,
                                           20000, 100000, 1000000));

TEST(MixedSequence, EveryLengthUpToAThousandEndsEmpty) {
    for (std::size_t n = 2; n <= 1000; ++n) {
        const Walk w = walk(workloads::mixed_sequence(n, 0x2545F4914F6CDD1DULL));
        ASSERT_TRUE(w.in_bounds && w.end_depth == 0) << "length " << n;
    }
}

TEST(MixedSequence, OneDecisionOnAnEmptyStackIsAPush) {
    EXPECT_EQ(workloads::mixed_sequence(1, 1), std::vector<Op>{Op::kPush});
}

// The benchmark's two sequences have their lengths and reach both ends of the stack, where
// every contestant's full and empty paths lie.
TEST(MixedSequence, TheBenchmarksSequencesReachEmptyAndFull) {
    const std::vector<Op> &learned = workloads::learned_sequence();
    const std::vector<Op> &random = workloads::random_sequence();
    EXPECT_EQ(learned.size(), workloads::kLearnedOperations);
    EXPECT_EQ(random.size(), workloads::kRandomOperations);
    for (const std::vector<Op> *ops : {&learned, &random}) {
        const Walk w = walk(*ops);
        EXPECT_TRUE(w.in_bounds);
        EXPECT_EQ(w.end_depth, 0);
        EXPECT_EQ(w.max_depth, workloads::kDepth);
    }
}

}  // namespace
