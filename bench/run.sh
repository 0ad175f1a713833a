#!/usr/bin/env bash
# Builds the release preset, runs the benchmark suite and the whole-program comparison, and
# prints a table of ratios. Times are medians; instruction counts come from callgrind, which
# gives the same number on every run.
#   bench/run.sh [processes]      (default 3 benchmark processes of 10 repetitions each)
set -euo pipefail
cd "$(dirname "$0")/.."
processes=${1:-3}
build=build/release

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null

pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "$(($(nproc) - 1))")
fi

# Median time in ns of each benchmark: the median of repetitions in each process, then the
# median over the processes. Repetitions of all benchmarks are interleaved at random, so a slow
# spell of a shared machine does not land on one container alone.
times=$(mktemp)
trap 'rm -f "$times"' EXIT
for _ in $(seq "$processes"); do
    "${pin[@]}" "$build/bench/stack_bench" --benchmark_repetitions=10 --benchmark_min_time=0.1 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"$/ { gsub(/"|_median/, "", $1); print $1, $3 }' >>"$times"
done
median_ns() {
    awk -v n="$1" '$1 == n { print $2 }' "$times" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

instructions() {  # total instructions of one command under callgrind
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}
round_instructions() {  # instructions of one round through one container
    local rounds=1000 with without
    with=$(instructions "$build/bench/round_count" "$1" "$rounds")
    without=$(instructions "$build/bench/round_count" "$1" 0)
    echo $(((with - without) / rounds))
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Module: one round = 100 pushes + 100 pops ($processes processes x 10 repetitions)"
printf '%-34s %10s %10s %12s %10s\n' container "time ns" "stack1/x" instructions "stack1/x"
s1_ns=$(median_ns 'BM_Round<rounds::Stack1>')
s1_ir=$(round_instructions stack1)
for pair in "Stack1 stack1" "Stack1Try stack1-try" "StdStackDeque deque" "StdStackVector stack-vector" \
    "VectorReserved vector" "PlainArray array"; do
    read -r name arg <<<"$pair"
    ns=$(median_ns "BM_Round<rounds::$name>")
    ir=$(round_instructions "$arg")
    printf '%-34s %10s %10s %12s %10s\n' "$name" "$ns" "$(ratio "$s1_ns" "$ns")" "$ir" \
        "$(ratio "$s1_ir" "$ir")"
done
echo
printf '%-34s %10s\n' "one push and pop, stack1" "$(median_ns 'BM_PushPop<rounds::Stack1>')"
printf '%-34s %10s\n' "one try_push and try_pop, stack1" "$(median_ns 'BM_PushPop<rounds::Stack1Try>')"
printf '%-34s %10s\n' "one push and pop, reserved vector" \
    "$(median_ns 'BM_PushPop<rounds::VectorReserved>')"
printf '%-34s %10s\n' "one push and pop, plain array" "$(median_ns 'BM_PushPop<rounds::PlainArray>')"
printf '%-34s %10s\n' "stack_create + stack_free" "$(median_ns BM_CreateFree)"

heap() {  # "allocs bytes" of one process, from valgrind's heap summary
    valgrind "$@" 2>&1 >/dev/null |
        awk '/total heap usage/ { gsub(",", ""); print $5, $9 }'
}
peak_rss_kb() {  # the smallest peak resident set of 20 runs
    local best="" kb
    for _ in $(seq 20); do
        kb=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)
        if [[ -z "$best" || "$kb" -lt "$best" ]]; then best=$kb; fi
    done
    echo "$best"
}

echo
echo "Program: driver_stack1 against one fputs of the same 14 lines"
driver=$build/src/driver_stack1
least=$build/bench/minimal_transcript
cmp <("$driver") <("$least")
d_ir=$(instructions "$driver")
l_ir=$(instructions "$least")
read -r d_allocs d_bytes <<<"$(heap "$driver")"
read -r l_allocs l_bytes <<<"$(heap "$least")"
printf '%-34s %12s %12s %8s\n' "" driver_stack1 "one fputs" ratio
printf '%-34s %12s %12s %8s\n' "instructions (callgrind)" "$d_ir" "$l_ir" "$(ratio "$d_ir" "$l_ir")"
printf '%-34s %12s %12s %8s\n' "heap blocks" "$d_allocs" "$l_allocs" "+$((d_allocs - l_allocs))"
printf '%-34s %12s %12s %8s\n' "heap bytes" "$d_bytes" "$l_bytes" "+$((d_bytes - l_bytes))"
if [[ -x /usr/bin/time ]]; then
    d_rss=$(peak_rss_kb "$driver")
    l_rss=$(peak_rss_kb "$least")
    printf '%-34s %12s %12s %8s\n' "peak RSS KiB (least of 20)" "$d_rss" "$l_rss" \
        "$(ratio "$d_rss" "$l_rss")"
fi
