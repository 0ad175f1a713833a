// Google Benchmark suite: a round (100 pushes, 100 pops) through stack1, its silent companions,
// and four standard
// alternatives, a single push and pop pair, and stack_create with stack_free.
// bench/run.sh runs it with repetitions and compares medians.
#include <benchmark/benchmark.h>

#include "rounds.h"
#include "stack1.h"

namespace {

template <class Container>
void BM_Round(benchmark::State &state) {
    Container c;
    benchmark::DoNotOptimize(c.state());  // its memory is visible to the barriers
    int32_t base = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rounds::round(c, base));
        benchmark::DoNotOptimize(base);  // the values stay unknown to the compiler
    }
    state.SetItemsProcessed(state.iterations() * 2 * rounds::kDepth);
}

template <class Container>
void BM_PushPop(benchmark::State &state) {
    Container c;
    benchmark::DoNotOptimize(c.state());
    int32_t value = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        c.push(value);
        benchmark::DoNotOptimize(c.pop());
    }
}

// cppcheck-suppress constParameterCallback ; the loop advances state
void BM_CreateFree(benchmark::State &state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        stack *s = stack_create();
        benchmark::DoNotOptimize(s);
        stack_free(s);
    }
}

}  // namespace

BENCHMARK(BM_Round<rounds::Stack1>);
BENCHMARK(BM_Round<rounds::Stack1Try>);
BENCHMARK(BM_Round<rounds::StdStackDeque>);
BENCHMARK(BM_Round<rounds::StdStackVector>);
BENCHMARK(BM_Round<rounds::VectorReserved>);
BENCHMARK(BM_Round<rounds::PlainArray>);
BENCHMARK(BM_PushPop<rounds::Stack1>);
BENCHMARK(BM_PushPop<rounds::Stack1Try>);
BENCHMARK(BM_PushPop<rounds::VectorReserved>);
BENCHMARK(BM_PushPop<rounds::PlainArray>);
BENCHMARK(BM_CreateFree);

BENCHMARK_MAIN();
