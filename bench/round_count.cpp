// Runs one workload N times through one contestant and exits, so that callgrind can count the
// instructions of one run: (count at N) - (count at 0), divided by N.
//   round_count NAME round|learned|random N   run it
//   round_count --checksums                   every contestant's checksums, a line each, for the
//                                             test to compare with the values it holds
//                                             (bench/checksums.txt)
//   round_count --list                        the contestants' names
// Only the sequence of the workload asked for is made, so the count at 0 holds its making.
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        c.destroy(held);
        std::printf("%s round %u learned %u random %u\n", c.name, round, learned, random);
    }
}

const std::vector<workloads::Op> *sequence_named(const char *name) {
    if (std::strcmp(name, "learned") == 0) {
        return &workloads::learned_sequence();
    }
    if (std::strcmp(name, "random") == 0) {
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
    const bool is_round = argc == 4 && std::strcmp(argv[2], "round") == 0;
    const std::vector<workloads::Op> *ops = argc == 4 ? sequence_named(argv[2]) : nullptr;
    if (!is_round && ops == nullptr) {
        static_cast<void>(std::fputs(
            "usage: round_count NAME round|learned|random N | --checksums | --list\n", stderr));
        return 2;
    }
    const long n = std::strtol(argv[3], nullptr, 10);
    for (const workloads::Contestant &c : all) {
        if (std::strcmp(c.name, argv[1]) != 0) {
            continue;
        }
        void *held = c.make();
        uint32_t sum = 0;
        for (long i = 0; i < n; ++i) {
            sum += is_round ? c.round(held, static_cast<int32_t>(i))
                            : c.mixed(held, ops->data(), ops->size(), static_cast<int32_t>(i));
        }
        c.destroy(held);
        return sum == 1U ? 3 : 0;  // the sum is used, so no run is optimised away
    }
    static_cast<void>(std::fprintf(stderr, "round_count: unknown contestant %s\n", argv[1]));
    return 2;
}
