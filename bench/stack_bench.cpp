// Google Benchmark suite: the round and the mixed workload through every contestant, registered
// as round/NAME and mixed/NAME, plus stack_create with stack_free. bench/run.sh runs it with
// interleaved repetitions and reports ratios; a brief run in the test suite proves it works.
#include <benchmark/benchmark.h>

#include <string>

#include "stack1.h"
#include "workloads.h"

namespace {

void run_round(benchmark::State &state, const workloads::Contestant &c) {
    void *held = c.make();
    int32_t base = 1;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(base);  // the values stay unknown to the compiler
        benchmark::DoNotOptimize(c.round(held, base));
    }
    c.destroy(held);
    state.SetItemsProcessed(state.iterations() * 2 * workloads::kDepth);
}

void run_mixed(benchmark::State &state, const workloads::Contestant &c) {
    const auto &ops = workloads::mixed_sequence();
    void *held = c.make();
    int32_t base = 1;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(c.mixed(held, ops.data(), ops.size(), base));
    }
    c.destroy(held);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ops.size()));
}

// cppcheck-suppress constParameterCallback ; the loop advances state
void create_free(benchmark::State &state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        stack *s = stack_create();
        benchmark::DoNotOptimize(s);
        stack_free(s);
    }
}

}  // namespace

int main(int argc, char **argv) {
    for (const workloads::Contestant &c : workloads::all_contestants()) {
        benchmark::RegisterBenchmark((std::string("round/") + c.name).c_str(), run_round, c);
        benchmark::RegisterBenchmark((std::string("mixed/") + c.name).c_str(), run_mixed, c);
    }
    benchmark::RegisterBenchmark("create_free", create_free);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
