#!/usr/bin/env bash
# Measures what callers get: every contestant of bench/workloads.h in six caller builds: gcc and
# clang at -O2 and at -O3 with NDEBUG, and gcc and clang with Debian's dpkg-buildflags and no
# NDEBUG (assertions live, as Debian builds packages). The library is built Release (-O3,
# NDEBUG, no LTO) and linked static in every build. For each build it prints
#   - instructions (callgrind) of a round, and of one mixed operation: the same on every run and
#     every CPU;
#   - time ratios (to std::stack over deque, to the plain array, the limit, and to
#     boost::container::static_vector) at each of four code placements: the benchmark is relinked
#     with 0, 16, 32 and 48 bytes of filler at the start of .text, the same set for every
#     contestant. At each placement a ratio is taken between the minima over repetitions of the
#     two benchmarks, every run pinned to one core with the placements and the benchmarks
#     interleaved; the tables give the median over placements and the range.
# Time ratios differ between CPUs; the output names the CPU, the compilers and every build's flags.
# Writes build/bench/results.md (the tables and the goal table) and, with gnuplot, draws
# docs/performance.svg.
#   bench/run.sh [repetitions]   repetitions of each benchmark at each placement (default 40)
# STACK1_BENCH_BUILDS picks builds by name (default: all six), STACK1_BENCH_CORE the core.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-40}
per_launch=5 # repetitions in one launch of the benchmark; launches alternate placements
launches=$(((repetitions + per_launch - 1) / per_launch))
out=build/bench
mkdir -p "$out"
placements=(0 16 32 48)
core=${STACK1_BENCH_CORE:-$(($(nproc) - 1))}
pin=(taskset -c "$core")

# The builds: name, C compiler, C++ compiler and the callers' flags (added after the Release
# build type's -O3 -DNDEBUG, so they override it).
debian="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -UNDEBUG"
all_builds=(gcc-O2 gcc-O3 gcc-debian clang-O2 clang-O3 clang-debian)
read -r -a builds <<<"${STACK1_BENCH_BUILDS:-${all_builds[*]}}"
# clang 14 writes DWARF 5, which valgrind 3.19 cannot read: its Debian build says -gdwarf-4,
# which changes the debug information only.
declare -A flags=([gcc-O2]="-O2" [gcc-O3]="-O3" [gcc-debian]="$debian"
    [clang-O2]="-O2" [clang-O3]="-O3" [clang-debian]="$debian -gdwarf-4")
described() { # described NAME: the callers' flags of a build, in words
    case $1 in
        *-debian) echo "dpkg-buildflags CPPFLAGS and CXXFLAGS, no NDEBUG: ${flags[$1]}" ;;
        *) echo "${flags[$1]} -DNDEBUG" ;;
    esac
}
compilers() { # compilers NAME: the C and the C++ compiler of a build
    case $1 in gcc-*) echo gcc g++ ;; clang-*) echo clang clang++ ;; esac
}

# configure_and_build NAME: one tree, built quietly, its checksums checked.
configure_and_build() {
    local dir="$out/$1" cc cxx targets=(round_count driver_stack1 minimal_transcript) p
    read -r cc cxx < <(compilers "$1")
    for p in "${placements[@]}"; do targets+=("stack_bench_at$p"); done
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_SHARED_LIBS=OFF -DSTACK1_BUILD_TESTS=OFF \
        -DSTACK1_INSTALL=OFF -DSTACK1_BUILD_BENCH=ON \
        -DSTACK1_BENCH_CALLER_FLAGS="${flags[$1]}" \
        -DSTACK1_BENCH_PLACEMENTS="$(IFS=';' && echo "${placements[*]}")" >/dev/null
    cmake --build "$dir" --parallel 6 --target "${targets[@]}" >/dev/null
    cmp <("$dir/bench/round_count" --checksums) bench/checksums.txt
}

instructions() { # total instructions of one command under callgrind
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}
# count_build DIR: "contestant round-Ir mixed-Ir-per-op" lines, from (count at n - count at 0) / n
count_build() {
    local n=200 name base round mixed
    while read -r name; do
        base=$(instructions "$1/bench/round_count" "$name" round 0)
        round=$(instructions "$1/bench/round_count" "$name" round "$n")
        mixed=$(instructions "$1/bench/round_count" "$name" mixed "$n")
        awk -v c="$name" -v b="$base" -v r="$round" -v m="$mixed" -v n="$n" \
            'BEGIN { printf "%s %d %.2f\n", c, (r - b) / n, (m - b) / n / 10000 }'
    done < <("$1/bench/round_count" --list)
}
# time_build DIR: "placement benchmark ns" for every repetition, the placements in turn.
time_build() {
    local launch p
    for ((launch = 0; launch < launches; launch++)); do
        for p in "${placements[@]}"; do
            "${pin[@]}" "$1/bench/stack_bench_at$p" --benchmark_filter='^(round|mixed)/' \
                --benchmark_repetitions="$per_launch" --benchmark_min_time=0.02 \
                --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
                awk -F, -v p="$p" '$1 ~ /^"(round|mixed)\/[^_]*"$/ {
                    gsub(/"/, "", $1); print p, $1, $3 }'
        done
    done
}

for build in "${builds[@]}"; do configure_and_build "$build"; done
# Instructions do not depend on the core's load: counted on the other cores meanwhile.
(for build in "${builds[@]}"; do
    taskset -c "0-$((core - 1))" bash -c "$(declare -f instructions count_build); count_build $out/$build" \
        >"$out/$build/counts.txt"
done) &
counting=$!
for build in "${builds[@]}"; do
    time_build "$out/$build" >"$out/$build/times.txt"
    awk -f bench/ratios.awk "$out/$build/times.txt" >"$out/$build/ratios.txt"
done
wait "$counting"

# ---- Report
results="$out/results.md"
cpu=$(awk -F': ' '/^model name/ { m = $2 } /^cpu family/ { f = $2 } /^model\t/ { n = $2 }
    /^stepping/ { s = $2 } END { printf "%s (family %s, model %s, stepping %s)", m, f, n, s }' \
    /proc/cpuinfo)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
cell() { # cell BUILD CONTESTANT RATIO: "median (low–high)"
    awk -v c="$2" -v r="$3" '$1 == c && $2 == r { printf "%s (%s–%s)", $3, $4, $5 }' \
        "$out/$1/ratios.txt"
}
median_of() { awk -v c="$2" -v r="$3" '$1 == c && $2 == r { print $3 }' "$out/$1/ratios.txt"; }
{
    echo "CPU: $cpu, core $core; $(date -u +%Y-%m-%d), commit $commit."
    echo "Compilers: $(g++ --version | head -n 1); $(clang++ --version | head -n 1)."
    echo "Library: Release (-O3 -DNDEBUG), static archive, no LTO. Time: median over code"
    echo "placements ${placements[*]} (bytes of filler before .text) of the ratio of minima over"
    echo "$((launches * per_launch)) repetitions; the range over placements in brackets. Time ratios"
    echo "differ between CPUs; instruction counts do not."
    for build in "${builds[@]}"; do
        echo
        echo "**${build%%-*} caller, $(described "$build")**"
        echo
        echo "| contestant | round Ir | Ir/op | mixed Ir/op | round ÷ deque | mixed ÷ deque | mixed ÷ limit |"
        echo "|---|---:|---:|---:|---|---|---|"
        while read -r name round mixed; do
            printf '| %s | %s | %.2f | %s | %s | %s | %s |\n' "$name" "$round" \
                "$(awk -v r="$round" 'BEGIN { print r / 200 }')" "$mixed" \
                "$(cell "$build" "$name" round/deque)" "$(cell "$build" "$name" mixed/deque)" \
                "$(cell "$build" "$name" mixed/limit)"
        done <"$out/$build/counts.txt"
    done
    echo
    echo "**Goals**, median (range over placements): round ≤ 1.00 of deque, mixed ≤ 1.05 of the"
    echo "limit, and the stretch, round ≤ 2.0 of static_vector."
    echo
    echo "| build | contestant | round ÷ deque | mixed ÷ limit | round ÷ static_vector |"
    echo "|---|---|---|---|---|"
    for build in "${builds[@]}"; do
        for name in stack1-inline stack1-cxx; do
            printf '| %s | %s' "$build" "$name"
            for goal in round/deque:1.00 mixed/limit:1.05 round/static-vector:2.0; do
                printf ' | %s %s' "$(cell "$build" "$name" "${goal%:*}")" "$(awk \
                    -v m="$(median_of "$build" "$name" "${goal%:*}")" -v g="${goal#*:}" \
                    'BEGIN { print (m <= g) ? "met" : "**missed**" }')"
            done
            echo " |"
        done
    done
} >"$results"
cat "$results"

# The chart: a group of bars a contestant, a bar a build at its median, the range as an error bar.
if command -v gnuplot >/dev/null; then
    chart="$out/chart.dat"
    for ratio in round/deque mixed/limit; do
        printf 'contestant'
        printf ' %s lo hi' "${builds[@]}"
        echo
        while read -r name _; do
            printf '%s' "$name"
            for build in "${builds[@]}"; do
                awk -v c="$name" -v r="$ratio" '$1 == c && $2 == r { printf " %s %s %s", $3, $4, $5 }' \
                    "$out/$build/ratios.txt"
            done
            echo
        done <"$out/${builds[0]}/counts.txt"
        printf '\n\n'
    done >"$chart"
    gnuplot <<GNUPLOT
set terminal svg size 1000,760 font "sans,11"
set output "docs/performance.svg"
set style data histogram
set style histogram errorbars gap 1 lw 1
set style fill solid border -1
set boxwidth 0.9
set yrange [0:*]
set grid ytics
set key top right
set xtics rotate by -25
set multiplot layout 2,1 title "$cpu, $(date -u +%Y-%m-%d), commit $commit"
set ylabel "time / std::stack (deque)"
set arrow 1 from graph 0, first 1 to graph 1, first 1 nohead dt 2
set title "round: 100 pushes, 100 pops; median over 4 code placements, range as bars"
plot for [i=0:${#builds[@]}-1] "$chart" index 0 using 2+3*i:3+3*i:4+3*i:xtic(1) title columnheader(2+3*i)
set ylabel "time / plain array (the limit)"
set arrow 1 from graph 0, first 1.05 to graph 1, first 1.05 nohead dt 2
set title "mixed: 10,000 push, pop and peek decisions"
plot for [i=0:${#builds[@]}-1] "$chart" index 1 using 2+3*i:3+3*i:4+3*i:xtic(1) title columnheader(2+3*i)
unset multiplot
GNUPLOT
    echo "chart: docs/performance.svg"
fi

# The program against the least process that prints the same 14 lines.
dir="$out/${builds[0]}"
cmp <("$dir/src/driver_stack1") <("$dir/bench/minimal_transcript")
{
    echo
    echo "Program (${builds[0]}): instructions of driver_stack1 and of one fputs of its 14 lines:" \
        "$(instructions "$dir/src/driver_stack1") and $(instructions "$dir/bench/minimal_transcript")"
} | tee -a "$results"
