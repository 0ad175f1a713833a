// Runs one workload N times through one contestant and exits, so that callgrind can count the
// instructions of one run: (count at N) - (count at 0), divided by N.
//   round_count NAME round|mixed N     run it
//   round_count --checksums            every contestant's checksums, a line each, for the test
//                                      to compare with the values it holds (bench/checksums.txt)
//   round_count --list                 the contestants' names
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "workloads.h"

namespace {

struct Sums {
    uint32_t round;
    uint32_t mixed;
};

// Two rounds and two mixed runs on one container, from different bases, so that state carried
// between runs shows up too.
Sums checksums(const workloads::Contestant &c) {
    const auto &ops = workloads::mixed_sequence();
    void *held = c.make();
    Sums sums{c.round(held, 1), c.mixed(held, ops.data(), ops.size(), 1)};
    sums.round = sums.round * 31U + c.round(held, -7);
    sums.mixed = sums.mixed * 31U + c.mixed(held, ops.data(), ops.size(), 1000);
    c.destroy(held);
    return sums;
}

void print_checksums(const std::vector<workloads::Contestant> &all) {
    for (const workloads::Contestant &c : all) {
        const Sums sums = checksums(c);
        std::printf("%s round %u mixed %u\n", c.name, sums.round, sums.mixed);
    }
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
    if (argc != 4) {
        static_cast<void>(
            std::fputs("usage: round_count NAME round|mixed N | --checksums | --list\n", stderr));
        return 2;
    }
    const long n = std::strtol(argv[3], nullptr, 10);
    const auto &ops = workloads::mixed_sequence();
    const bool is_round = std::strcmp(argv[2], "round") == 0;
    for (const workloads::Contestant &c : all) {
        if (std::strcmp(c.name, argv[1]) != 0) {
            continue;
        }
        void *held = c.make();
        uint32_t sum = 0;
        for (long i = 0; i < n; ++i) {
            sum += is_round ? c.round(held, static_cast<int32_t>(i))
                            : c.mixed(held, ops.data(), ops.size(), static_cast<int32_t>(i));
        }
        c.destroy(held);
        return sum == 1U ? 3 : 0;  // the sum is used, so no run is optimised away
    }
    static_cast<void>(std::fprintf(stderr, "round_count: unknown contestant %s\n", argv[1]));
    return 2;
}
