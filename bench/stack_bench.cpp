// Google Benchmark suite: the five workloads of workloads.h through every contestant of the
// program's roster, registered as WORKLOAD/NAME (round/NAME, learned/NAME, random/NAME, rpn/NAME,
// dfs/NAME), plus stack_create with stack_free and
// clock/dependent-add, a chain of additions that each wait for the one before, one cycle each:
// bench/run.sh estimates cycles from it where the machine has no cycle counter to read. run.sh
// runs the suite with interleaved repetitions and reports ratios; a brief run in the test suite
// proves it works.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "stack1.h"
#include "workloads.h"

namespace {

// Each run is handed the name it is registered under and checks, before it times anything, that
// what it replays has the length that name implies (workloads::check_length).
void run_round(benchmark::State &state, const std::string &name, const workloads::Contestant &c) {
    workloads::check_length(name, 2 * static_cast<std::size_t>(workloads::kDepth));
    void *held = c.make();
    int32_t base = 1;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(base);  // the values stay unknown to the compiler
        benchmark::DoNotOptimize(c.round(held, base));
    }
    c.destroy(held);
    state.SetItemsProcessed(state.iterations() * 2 * workloads::kDepth);
}

// The sequence is made before the timing starts, once for every contestant.
void run_mixed(benchmark::State &state, const std::string &name, const workloads::Contestant &c,
               const std::vector<workloads::Op> &ops) {
    workloads::check_length(name, ops.size());
    void *held = c.make();
    int32_t base = 1;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(c.mixed(held, ops.data(), ops.size(), base));
    }
    c.destroy(held);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ops.size()));
}

void run_rpn(benchmark::State &state, const std::string &name, const workloads::Contestant &c,
             const std::vector<int32_t> &tokens) {
    workloads::check_length(name, tokens.size());
    void *held = c.make();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(c.rpn(held, tokens.data(), tokens.size()));
    }
    c.destroy(held);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tokens.size()));
}

// Items are graphs.
void run_dfs(benchmark::State &state, const std::string &name, const workloads::Contestant &c,
             const workloads::Graphs &graphs) {
    workloads::check_length(name, graphs.count);
    void *held = c.make();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(c.dfs(held, graphs));
    }
    c.destroy(held);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(graphs.count));
}

// cppcheck-suppress constParameterCallback ; the loop advances state
void create_free(benchmark::State &state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        stack *s = stack_create();
        benchmark::DoNotOptimize(s);
        stack_free(s);
    }
}

// kAdds additions a pass, each of which needs the sum before it: the empty asm makes the
// compiler keep every one and in order. An addition takes one cycle on every CPU measured, so
// the time of one is the time of a cycle. Eight are written out a turn, so that the loop's own
// branch is not what is timed.
inline void add_one(uint64_t &sum) {
    sum += 1;
    asm volatile("" : "+r"(sum));
}
constexpr int64_t kAdds = 8000;
// cppcheck-suppress constParameterCallback ; the loop advances state
void dependent_add(benchmark::State &state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        uint64_t sum = 0;
        for (int64_t i = 0; i < kAdds; i += 8) {
            add_one(sum);
            add_one(sum);
            add_one(sum);
            add_one(sum);
            add_one(sum);
            add_one(sum);
            add_one(sum);
            add_one(sum);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAdds);
}

}  // namespace

int main(int argc, char **argv) {
    const std::vector<workloads::Op> &learned = workloads::learned_sequence();
    const std::vector<workloads::Op> &random = workloads::random_sequence();
    const std::vector<int32_t> &tokens = workloads::rpn_sequence();
    const workloads::Graphs &graphs = workloads::dfs_graphs();
    for (const workloads::Contestant &c : workloads::all_contestants()) {
        const auto add = [&c](const char *workload, auto run, const auto &...sequence) {
            const std::string name = std::string(workload) + "/" + c.name;
            benchmark::RegisterBenchmark(name.c_str(), run, name, c, sequence...);
        };
        add("round", run_round);
        add("learned", run_mixed, learned);
        add("random", run_mixed, random);
        add("rpn", run_rpn, tokens);
        add("dfs", run_dfs, graphs);
    }
    benchmark::RegisterBenchmark("create_free", create_free);
    benchmark::RegisterBenchmark("clock/dependent-add", dependent_add);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
