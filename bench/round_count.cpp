// Runs one workload N times through one contestant and exits, so that callgrind can count the
// instructions of one run: (count at N) - (count at 0), divided by N.
//   round_count NAME WORKLOAD N               run it: WORKLOAD is round, learned, random, rpn
//                                             or dfs
//   round_count --checksums                   every contestant's checksums, a line each, for the
//                                             test to compare with the values it holds
//                                             (bench/checksums.txt)
//   round_count --list                        the contestants' names
// Every workload's input is made before the runs, so the count at 0 holds their making.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "workloads.h"

namespace {

// Two runs of a workload on one container, from different bases, so that state carried between
// runs shows up too.
uint32_t mixed_sum(const workloads::Contestant &c, void *held,
                   const std::vector<workloads::Op> &ops) {
    const uint32_t first = c.mixed(held, ops.data(), ops.size(), 1);
    return first * 31U + c.mixed(held, ops.data(), ops.size(), 1000);
}

void print_checksums(const std::vector<workloads::Contestant> &all) {
    for (const workloads::Contestant &c : all) {
        void *held = c.make();
        const uint32_t round = c.round(held, 1) * 31U + c.round(held, -7);
        const uint32_t learned = mixed_sum(c, held, workloads::learned_sequence());
        const uint32_t random = mixed_sum(c, held, workloads::random_sequence());
        const std::vector<int32_t> &tokens = workloads::rpn_sequence();
        const uint32_t rpn = c.rpn(held, tokens.data(), tokens.size()) * 31U +
                             c.rpn(held, tokens.data(), tokens.size());
        const uint32_t dfs =
            c.dfs(held, workloads::dfs_graphs()) * 31U + c.dfs(held, workloads::dfs_graphs());
        c.destroy(held);
        std::printf("%s round %u learned %u random %u rpn %u dfs %u\n", c.name, round, learned,
                    random, rpn, dfs);
    }
}

const std::vector<workloads::Op> *sequence_named(std::string_view name) {
    if (name == "learned") {
        return &workloads::learned_sequence();
    }
    if (name == "random") {
        return &workloads::random_sequence();
    }
    return nullptr;
}

}  // namespace

int main(int argc, char **argv) {
    const std::vector<workloads::Contestant> all = workloads::all_contestants();
    if (argc == 2 && std::strcmp(argv[1], "--checksums") == 0) {
        print_checksums(all);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const workloads::Contestant &c : all) {
            std::puts(c.name);
        }
        return 0;
    }
    const std::string_view workload = argc == 4 ? argv[2] : "";
    const std::vector<workloads::Op> *ops = sequence_named(workload);
    const std::vector<int32_t> &tokens = workloads::rpn_sequence();
    const workloads::Graphs &graphs = workloads::dfs_graphs();
    if (workloads::length_named(workload) == 0) {
        static_cast<void>(std::fputs(
            "usage: round_count NAME round|learned|random|rpn|dfs N | --checksums | --list\n",
            stderr));
        return 2;
    }
    // What is run has the length its name implies, as in the benchmark.
    const std::string name = std::string(workload) + "/" + argv[1];
    workloads::check_length(name, workload == "round" ? 2 * std::size_t{workloads::kDepth}
                                  : workload == "rpn" ? tokens.size()
                                  : workload == "dfs" ? graphs.count
                                                      : ops->size());
    const long n = std::strtol(argv[3], nullptr, 10);
    for (const workloads::Contestant &c : all) {
        if (std::strcmp(c.name, argv[1]) != 0) {
            continue;
        }
        void *held = c.make();
        uint32_t sum = 0;
        for (long i = 0; i < n; ++i) {
            const auto base = static_cast<int32_t>(i);
            sum += workload == "round" ? c.round(held, base)
                   : workload == "rpn" ? c.rpn(held, tokens.data(), tokens.size())
                   : workload == "dfs" ? c.dfs(held, graphs)
                                       : c.mixed(held, ops->data(), ops->size(), base);
        }
        c.destroy(held);
        return sum == 1U ? 3 : 0;  // the sum is used, so no run is optimised away
    }
    static_cast<void>(std::fprintf(stderr, "round_count: unknown contestant %s\n", argv[1]));
    return 2;
}
