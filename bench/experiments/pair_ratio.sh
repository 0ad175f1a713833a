#!/usr/bin/env bash
# Times two benchmarks of one program side by side, as bench/run.sh does, and prints the ratio of
# their minima (10 repetitions, interleaved) at each code placement and the median over the
# placements, ROUNDS times: what a repeated run of one cell of the table gives.
#   bench/experiments/pair_ratio.sh CORE PROGRAM A B [ROUNDS]
# PROGRAM is a stack_bench of a bench/run.sh tree without its _atN suffix (e.g.
# build/bench/gcc-O3/bench/stack_bench); A and B are benchmark names (round/stack1-cxx).
set -euo pipefail
core=$1 program=$2 a=$3 b=$4 rounds=${5:-3}
for ((r = 0; r < rounds; r++)); do
    line=()
    for p in 0 16 32 48; do
        line+=("$(taskset -c "$core" "${program}_at$p" --benchmark_filter="^($a|$b)\$" \
            --benchmark_repetitions=10 --benchmark_min_time=0.02 \
            --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
            awk -F, -v a="$a" -v b="$b" '$1 ~ /^"[a-z]+\// && $1 !~ /_(mean|median|stddev|cv)"$/ {
                gsub(/"/, "", $1)
                if (!($1 in m) || $3 < m[$1]) m[$1] = $3 }
                END { printf "%.3f", m[a] / m[b] }')")
    done
    printf '%s\n' "${line[@]}" | sort -n | awk -v l="${line[*]}" '{ x[NR] = $1 }
        END { printf "%s  median %.3f\n", l, (x[2] + x[3]) / 2 }'
done
