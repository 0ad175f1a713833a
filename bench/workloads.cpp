#include "workloads.h"

#include <cstdint>
#include <vector>

namespace workloads {

// Each decision is drawn at random, then held to what can still end empty: with `left`
// decisions to go (this one included) and `depth` values held, the stack can be emptied only if
// depth <= left, and not from an empty stack with one decision left (which can be neither a pop
// nor a peek). So at depth >= left only pops remain; a push at depth left - 1, which would leave
// more values than decisions, is taken as a pop; and a pop from depth 1 with two decisions left
// is taken as a peek. A draw that needs no such change is kept.
std::vector<Op> mixed_sequence(std::size_t n, uint64_t seed) {
    std::vector<Op> made;
    made.reserve(n);
    uint64_t state = seed;
    int64_t depth = 0;
    for (std::size_t i = 0; i < n; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto left = static_cast<int64_t>(n - i);
        Op op = Op::kPush;
        if (depth >= left) {
            op = Op::kPop;  // only pops are left to reach empty by the end
        } else if (depth == 0) {
            op = Op::kPush;
        } else if (depth == kDepth) {
            op = (state >> 40U) % 2 == 0 ? Op::kPop : Op::kPeek;
        } else {
            op = static_cast<Op>((state >> 40U) % 3);
        }
        if (op == Op::kPush && depth > 0 && depth == left - 1) {
            op = Op::kPop;
        }
        if (op == Op::kPop && depth == 1 && left == 2) {
            op = Op::kPeek;
        }
        depth += op == Op::kPush ? 1 : op == Op::kPop ? -1 : 0;
        made.push_back(op);
    }
    return made;
}

const std::vector<Op> &learned_sequence() {
    static const std::vector<Op> ops = mixed_sequence(kLearnedOperations, 0x2545F4914F6CDD1DULL);
    return ops;
}

const std::vector<Op> &random_sequence() {
    static const std::vector<Op> ops = mixed_sequence(kRandomOperations, 0x9E3779B97F4A7C15ULL);
    return ops;
}

std::vector<Contestant> all_contestants() {
    std::vector<Contestant> all = library_contestants();
    for (const auto &group : {inline_contestants(), cxx_contestants(), peer_contestants()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace workloads
