#include "workloads.h"

#include <cstdint>
#include <vector>

namespace workloads {

const std::vector<Op> &mixed_sequence() {
    static const std::vector<Op> ops = [] {
        std::vector<Op> made;
        made.reserve(kMixedOperations);
        uint64_t state = 0x2545F4914F6CDD1DULL;  // a fixed seed: the same sequence every run
        int32_t depth = 0;
        for (std::size_t i = 0; i < kMixedOperations; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const auto left = static_cast<int64_t>(kMixedOperations - i);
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
            depth += op == Op::kPush ? 1 : op == Op::kPop ? -1 : 0;
            made.push_back(op);
        }
        return made;
    }();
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
