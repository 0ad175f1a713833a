// Runs N rounds through one container and exits, so that callgrind can count the instructions of
// a round: (count at N) - (count at 0), divided by N. Usage: round_count CONTAINER N
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rounds.h"

namespace {

template <class Container>
int run(long n) {
    Container c;
    benchmark::DoNotOptimize(c.state());
    int32_t base = 1;
    for (long i = 0; i < n; ++i) {
        benchmark::DoNotOptimize(rounds::round(c, base));
        benchmark::DoNotOptimize(base);
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        static_cast<void>(std::fputs(
            "usage: round_count stack1|stack1-try|deque|stack-vector|vector|array N\n", stderr));
        return 2;
    }
    const long n = std::strtol(argv[2], nullptr, 10);
    const char *name = argv[1];
    if (std::strcmp(name, "stack1") == 0) {
        return run<rounds::Stack1>(n);
    }
    if (std::strcmp(name, "stack1-try") == 0) {
        return run<rounds::Stack1Try>(n);
    }
    if (std::strcmp(name, "deque") == 0) {
        return run<rounds::StdStackDeque>(n);
    }
    if (std::strcmp(name, "stack-vector") == 0) {
        return run<rounds::StdStackVector>(n);
    }
    if (std::strcmp(name, "vector") == 0) {
        return run<rounds::VectorReserved>(n);
    }
    if (std::strcmp(name, "array") == 0) {
        return run<rounds::PlainArray>(n);
    }
    static_cast<void>(std::fprintf(stderr, "round_count: unknown container %s\n", name));
    return 2;
}
