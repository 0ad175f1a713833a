#!/usr/bin/env bash
# Measures what callers get: every contestant of bench/workloads.h, in every build a caller
# makes: gcc and clang, the caller at -O2 and at -O3, the library (built Release, -O3, no LTO)
# linked static and shared. For each build it prints
#   - instructions (callgrind) of a round and of one mixed operation, and
#   - time as a ratio to std::stack (deque) from the same run, minimum and median over
#     interleaved repetitions, pinned to one core,
# writes every figure to build/bench/results.txt and draws the time ratios into
# docs/performance.svg (with gnuplot, when it is installed).
#   bench/run.sh [repetitions]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-60}
out=build/bench
mkdir -p "$out"

pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "$(($(nproc) - 1))")
fi

# configure_and_build CC CXX LEVEL LINK: one tree, built quietly; prints its folder.
configure_and_build() {
    local dir="$out/$1-$3-$4" shared=OFF
    [[ "$4" == shared ]] && shared=ON
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER="$1" \
        -DCMAKE_CXX_COMPILER="$2" -DBUILD_SHARED_LIBS="$shared" -DSTACK1_BUILD_TESTS=OFF \
        -DSTACK1_INSTALL=OFF -DSTACK1_BUILD_BENCH=ON -DSTACK1_BENCH_CALLER_FLAGS="-$3" \
        >/dev/null
    cmake --build "$dir" --target stack_bench round_count >/dev/null
    "$dir/bench/round_count" --check >/dev/null
    echo "$dir"
}

instructions() {  # total instructions of one command under callgrind
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}
# per_run DIR NAME WORKLOAD: instructions of one round, or of one mixed operation
per_run() {
    local n=200 with without
    with=$(instructions "$1/bench/round_count" "$2" "$3" "$n")
    without=$(instructions "$1/bench/round_count" "$2" "$3" 0)
    if [[ "$3" == round ]]; then
        awk -v a="$with" -v b="$without" -v n="$n" 'BEGIN { printf "%d", (a - b) / n }'
    else
        awk -v a="$with" -v b="$without" -v n="$n" 'BEGIN { printf "%.2f", (a - b) / n / 10000 }'
    fi
}

# times DIR FILTER: "benchmark min median" in ns, from interleaved repetitions
times() {
    "${pin[@]}" "$1/bench/stack_bench" --benchmark_filter="$2" \
        --benchmark_repetitions="$repetitions" --benchmark_min_time=0.02 \
        --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /^"(round|mixed)\/[^_]*"$/ { gsub(/"/, "", $1); print $1, $3 }' |
        sort -k1,1 -k2,2g |
        awk '{ v[$1] = v[$1] " " $2; n[$1]++ }
             END { for (k in v) { split(substr(v[k], 2), a, " "); c = n[k];
                   med = (c % 2) ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2;
                   print k, a[1], med } }'
}

results="$out/results.txt"
chart="$out/chart.dat"
: >"$results"
rm -f "$chart.raw"
library='^(round|mixed)/(stack1-noisy|stack1-try|std-stack-deque)$'
for compilers in "gcc g++" "clang clang++"; do
    read -r cc cxx <<<"$compilers"
    version=$("$cxx" --version | head -n 1)
    for level in O2 O3; do
        for link in static shared; do
            dir=$(configure_and_build "$cc" "$cxx" "$level" "$link")
            filter='^(round|mixed)/'
            [[ "$link" == shared ]] && filter=$library
            times "$dir" "$filter" >"$dir/times.txt"
            printf '%s -%s, library %s (%s)\n' "$cc" "$level" "$link" "$version" | tee -a "$results"
            printf '  %-17s %9s %9s %13s %13s\n' contestant "round Ir" "mixed Ir" \
                "round min/med" "mixed min/med" | tee -a "$results"
            while read -r name; do
                [[ "$link" == shared && ! "round/$name" =~ ${library#^\(round|mixed\)/} ]] &&
                    continue
                read -r r_min r_med m_min m_med < <(awk -v n="$name" '
                    { t[$1] = $2; m[$1] = $3 }
                    END { printf "%.2f %.2f %.2f %.2f\n",
                          t["round/" n] / t["round/std-stack-deque"],
                          m["round/" n] / m["round/std-stack-deque"],
                          t["mixed/" n] / t["mixed/std-stack-deque"],
                          m["mixed/" n] / m["mixed/std-stack-deque"] }' "$dir/times.txt")
                printf '  %-17s %9s %9s %6s %6s %6s %6s\n' "$name" \
                    "$(per_run "$dir" "$name" round)" "$(per_run "$dir" "$name" mixed)" \
                    "$r_min" "$r_med" "$m_min" "$m_med" | tee -a "$results"
                if [[ "$link" == static ]]; then
                    echo "$cc-$level $name $r_min $m_min" >>"$chart.raw"
                fi
            done < <("$dir/bench/round_count" --list)
            echo | tee -a "$results"
        done
    done
done

# The chart: one group of bars a contestant, one bar a build, round above and mixed below.
if command -v gnuplot >/dev/null; then
    # Two tables (round, then mixed), a row a contestant and a column a build.
    awk -v builds="gcc-O2 gcc-O3 clang-O2 clang-O3" '
        { if (!($2 in seen)) { seen[$2] = 1; order[++count] = $2 }
          r[$2, $1] = $3; m[$2, $1] = $4 }
        function table(v,   i, j, n, cols) {
            n = split(builds, cols, " ")
            printf "contestant"; for (i = 1; i <= n; i++) printf " %s", cols[i]; print ""
            for (j = 1; j <= count; j++) {
                printf "%s", order[j]
                for (i = 1; i <= n; i++) printf " %s", (v == "r") ? r[order[j], cols[i]] : m[order[j], cols[i]]
                print ""
            }
        }
        END { table("r"); print ""; print ""; table("m") }' \
        "$chart.raw" >"$chart"
    gnuplot <<GNUPLOT
set terminal svg size 900,700 font "sans,11"
set output "docs/performance.svg"
set style data histogram
set style histogram clustered gap 1
set style fill solid border -1
set boxwidth 0.9
set yrange [0:*]
set grid ytics
set key top left
set xtics rotate by -25
set ylabel "time / std::stack (deque), minimum"
set arrow from graph 0, first 1 to graph 1, first 1 nohead dt 2
set multiplot layout 2,1
set title "round: 100 pushes, 100 pops (library static, no LTO)"
plot for [i=2:5] "$chart" index 0 using i:xtic(1) title columnheader(i)
set title "mixed: 10,000 push, pop and peek decisions"
plot for [i=2:5] "$chart" index 1 using i:xtic(1) title columnheader(i)
unset multiplot
GNUPLOT
    echo "chart: docs/performance.svg"
fi
rm -f "$chart.raw"

# The program against the least process that prints the same 14 lines.
dir="$out/gcc-O2-static"
cmake --build "$dir" --target driver_stack1 minimal_transcript >/dev/null
cmp <("$dir/src/driver_stack1") <("$dir/bench/minimal_transcript")
echo "Program (gcc, Release): instructions of driver_stack1 and of one fputs of its 14 lines" |
    tee -a "$results"
printf '  %s %s\n' "$(instructions "$dir/src/driver_stack1")" \
    "$(instructions "$dir/bench/minimal_transcript")" | tee -a "$results"
