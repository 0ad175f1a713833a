#include "workloads.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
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

namespace {

// The generator of every workload: a 64-bit linear congruential step, its high bits drawn.
struct Draw {
    uint64_t state;
    uint32_t below(uint32_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33U) % bound;
    }
};

}  // namespace

// A number is drawn two times in three, an operator the third; a number at kDepth held, or an
// operator at fewer than two, is turned into the other kind.
std::vector<int32_t> rpn_tokens(std::size_t n, uint64_t seed) {
    std::vector<int32_t> made;
    made.reserve(n);
    Draw draw{seed};
    int32_t held = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t kind = draw.below(3);
        const auto number = static_cast<int32_t>(draw.below(1000));
        const bool push = held < 2 || (kind != 0 && held < kDepth);
        made.push_back(push ? number : -1 - static_cast<int32_t>(draw.below(3)));
        held += push ? 1 : -1;
    }
    return made;
}

const std::vector<int32_t> &rpn_sequence() {
    static const std::vector<int32_t> tokens = rpn_tokens(kRpnTokens, 0xD1B54A32D192ED03ULL);
    return tokens;
}

Graphs random_graphs(std::size_t n, uint64_t seed) {
    Graphs made;
    made.count = n;
    Draw draw{seed};
    for (std::size_t g = 0; g < n; ++g) {
        for (int32_t v = 0; v < kDfsVertices; ++v) {
            made.offsets.push_back(static_cast<uint32_t>(made.targets.size()));
            for (uint32_t e = draw.below(4) + 1; e > 0; --e) {
                made.targets.push_back(static_cast<uint8_t>(draw.below(kDfsVertices)));
            }
        }
        made.offsets.push_back(static_cast<uint32_t>(made.targets.size()));
    }
    return made;
}

const Graphs &dfs_graphs() {
    static const Graphs graphs = random_graphs(kDfsGraphs, 0x8CB92BA72F3D8DD7ULL);
    return graphs;
}

std::size_t length_named(std::string_view workload) {
    if (workload == "round") {
        return 2 * static_cast<std::size_t>(kDepth);
    }
    if (workload == "learned") {
        return kLearnedOperations;
    }
    if (workload == "random") {
        return kRandomOperations;
    }
    if (workload == "rpn") {
        return kRpnTokens;
    }
    if (workload == "dfs") {
        return kDfsGraphs;
    }
    return 0;
}

void check_length(std::string_view name, std::size_t length) {
    const std::string_view workload = name.substr(0, name.find('/'));
    const std::size_t implied = length_named(workload);
    if (length != implied) {
        static_cast<void>(std::fprintf(stderr, "%.*s: %zu items where its name implies %zu\n",
                                       static_cast<int>(name.size()), name.data(), length,
                                       implied));
        std::exit(3);
    }
}

}  // namespace workloads
