#!/usr/bin/env bash
# Measures what callers get: every contestant of bench/workloads.h in six caller builds: gcc and
# clang at -O2 and at -O3 with NDEBUG, and gcc and clang with Debian's dpkg-buildflags and no
# NDEBUG (assertions live, as Debian builds packages). The library is built Release (-O3,
# NDEBUG, no LTO) and linked static in every build. For each build it prints
#   - instructions (callgrind) of an operation in a round and in each mixed run, the random one
#     and the learned one: the same on every run and every CPU;
#   - time ratios at each of four code placements: the benchmark is relinked with 0, 16, 32 and
#     48 bytes of filler at the start of .text, the same set for every contestant. At each
#     placement a ratio is taken between the minima over repetitions of the two benchmarks (and,
#     in a second goal table, between their medians), every run pinned to one core with the
#     placements and the benchmarks interleaved; the tables give the median over placements and
#     the range. A round is compared with std::stack over deque and with static_vector, a mixed
#     run with the limit: at each placement, the fastest of the unchecked shapes (plain-*);
#   - cycles an operation, estimated from a chain of dependent additions (clock/dependent-add),
#     for machines whose counters cannot be read.
# Time ratios differ between CPUs; the output names the CPU, the compilers and every build's flags.
# Writes build/bench/results.md (the tables and the goal tables) and, with gnuplot, draws
# docs/performance.svg.
#   bench/run.sh [repetitions]   repetitions of each benchmark at each placement (default 40)
# STACK1_BENCH_BUILDS picks builds by name (default: all six), STACK1_BENCH_CORE the core that
# times (default: the last), STACK1_BENCH_COUNT_CORES the cores that count instructions meanwhile
# (a taskset list; default: every core but the timing one).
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
other_cores() { # every online core but the timing one, as a taskset list
    local c list=()
    for ((c = 0; c < $(nproc); c++)); do
        if ((c != core)); then list+=("$c"); fi
    done
    (IFS=, && echo "${list[*]}")
}
count_cores=${STACK1_BENCH_COUNT_CORES:-$(other_cores)}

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
# count_build DIR: "contestant round-Ir/op random-Ir/op learned-Ir/op" lines, each from
# (count at n - count at 0) / n / operations; the count at 0 holds the making of the sequence.
count_build() {
    local name workload n ops base runs line
    while read -r name; do
        line=$name
        for workload in round:200:200 random:4:1000000 learned:200:10000; do
            IFS=: read -r workload n ops <<<"$workload"
            base=$(instructions "$1/bench/round_count" "$name" "$workload" 0)
            runs=$(instructions "$1/bench/round_count" "$name" "$workload" "$n")
            line+=" $(awk -v b="$base" -v r="$runs" -v n="$n" -v o="$ops" \
                'BEGIN { printf "%.2f", (r - b) / n / o }')"
        done
        echo "$line"
    done < <("$1/bench/round_count" --list)
}
# time_build DIR: "placement benchmark ns items" for every repetition, the placements in turn
# (items a pass: its real time over its CPU time's rate of items).
time_build() {
    local launch p
    for ((launch = 0; launch < launches; launch++)); do
        for p in "${placements[@]}"; do
            "${pin[@]}" "$1/bench/stack_bench_at$p" \
                --benchmark_filter='^(round|random|learned|clock)/' \
                --benchmark_repetitions="$per_launch" --benchmark_min_time=0.02 \
                --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
                awk -F, -v p="$p" '$1 ~ /^"(round|random|learned|clock)\// &&
                    $1 !~ /_(mean|median|stddev|cv)"$/ {
                    gsub(/"/, "", $1)
                    printf "%s %s %s %d\n", p, $1, $3, $7 * $4 / 1e9 + 0.5 }'
        done
    done
}

# The commit measured, as the builds take it.
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
if ! git diff --quiet HEAD 2>/dev/null; then commit+=" with uncommitted changes"; fi
for build in "${builds[@]}"; do configure_and_build "$build"; done
# Instructions do not depend on the cores' load: counted on other cores meanwhile.
counting=()
for build in "${builds[@]}"; do
    taskset -c "$count_cores" bash -c "$(declare -f instructions count_build); count_build $out/$build" \
        >"$out/$build/counts.txt" &
    counting+=($!)
done
for build in "${builds[@]}"; do
    time_build "$out/$build" >"$out/$build/times.txt"
    awk -f bench/ratios.awk "$out/$build/times.txt" >"$out/$build/ratios.txt"
done
for pid in "${counting[@]}"; do wait "$pid"; done

# ---- Report
results="$out/results.md"
cpu=$(awk -F': ' '/^model name/ { m = $2 } /^cpu family/ { f = $2 } /^model\t/ { n = $2 }
    /^stepping/ { s = $2 } END { printf "%s (family %s, model %s, stepping %s)", m, f, n, s }' \
    /proc/cpuinfo)
cell() { # cell BUILD CONTESTANT RATIO [STAT]: "median (low–high)"
    awk -v c="$2" -v r="$3" -v s="${4:-min}" '$1 == c && $2 == r && $3 == s {
        printf "%s (%s–%s)", $4, $5, $6 }' "$out/$1/ratios.txt"
}
median_of() { # median_of BUILD CONTESTANT RATIO [STAT]
    awk -v c="$2" -v r="$3" -v s="${4:-min}" '$1 == c && $2 == r && $3 == s { print $4 }' \
        "$out/$1/ratios.txt"
}
cycles() { # cycles BUILD NAME WORKLOAD: estimated cycles an operation, "median (low–high)"
    awk -v c="$2" -v w="$3" '$1 == "cycles" && $2 == c && $3 == w {
        printf "%.1f (%.1f–%.1f)", $4, $5, $6 }' "$out/$1/ratios.txt"
}
ir() { # ir BUILD CONTESTANT FIELD: instructions an operation (2 round, 3 random, 4 learned)
    awk -v c="$2" -v f="$3" '$1 == c { print $f }' "$out/$1/counts.txt"
}
limit_ir() { # limit_ir BUILD FIELD: the fewest instructions an operation of the unchecked shapes
    awk -v f="$2" '$1 ~ /^plain-/ && (m == "" || $f < m) { m = $f } END { print m }' \
        "$out/$1/counts.txt"
}
verdict() { # verdict VALUE GOAL: met when VALUE <= GOAL
    awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g) ? "met" : "**missed**" }'
}
goal_table() { # goal_table STAT: the goals, judged on the ratios of STAT (min or med)
    echo "| build | contestant | round ÷ deque ≤ 1.00 | random ÷ limit ≤ 1.05 | learned ÷ limit ≤ 1.20 | learned Ir/op over the limit's ≤ 4 | round ÷ static_vector ≤ 2.0 (stretch) |"
    echo "|---|---|---|---|---|---|---|"
    local build name goal over
    for build in "${builds[@]}"; do
        for name in stack1-inline stack1-cxx stack1-cxx-batch; do
            printf '| %s | %s' "$build" "$name"
            for goal in round/deque:1.00 random/limit:1.05 learned/limit:1.20 ir \
                round/static-vector:2.0; do
                if [[ $goal == ir ]]; then
                    over=$(awk -v a="$(ir "$build" "$name" 4)" -v b="$(limit_ir "$build" 4)" \
                        'BEGIN { printf "%.2f", a - b }')
                    printf ' | %s %s' "$over" "$(verdict "$over" 4)"
                    continue
                fi
                printf ' | %s %s' "$(cell "$build" "$name" "${goal%:*}" "$1")" \
                    "$(verdict "$(median_of "$build" "$name" "${goal%:*}" "$1")" "${goal#*:}")"
            done
            echo " |"
        done
    done
}
{
    echo "CPU: $cpu, timed on core $core, instructions counted on cores $count_cores;"
    echo "$(date -u +%Y-%m-%d), commit $commit."
    echo "Compilers: $(g++ --version | head -n 1); $(clang++ --version | head -n 1)."
    echo "Library: Release (-O3 -DNDEBUG), static archive, no LTO. Time: median over code"
    echo "placements ${placements[*]} (bytes of filler before .text) of the ratio of minima over"
    echo "$((launches * per_launch)) repetitions; the range over placements in brackets. The limit"
    echo "is, at each placement, the fastest unchecked shape (plain-*). Cycles are estimated from"
    echo "the time of one dependent addition. Time ratios differ between CPUs; instruction counts"
    echo "do not."
    for build in "${builds[@]}"; do
        echo
        echo "**${build%%-*} caller, $(described "$build")**"
        echo
        echo "| contestant | round Ir/op | round ÷ deque | random Ir/op | random ÷ limit | learned Ir/op | learned ÷ limit |"
        echo "|---|---:|---|---:|---|---:|---|"
        while read -r name round random learned; do
            printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$name" "$round" \
                "$(cell "$build" "$name" round/deque)" "$random" \
                "$(cell "$build" "$name" random/limit)" "$learned" \
                "$(cell "$build" "$name" learned/limit)"
        done <"$out/$build/counts.txt"
        echo
        echo "| workload | the limit at placements ${placements[*]} | limit, cycles/op | stack1-inline, cycles/op |"
        echo "|---|---|---|---|"
        for workload in random learned; do
            echo "| $workload |$(awk -v w="$workload" '$1 == "limit" && $2 == w {
                $1 = $2 = ""; print }' "$out/$build/ratios.txt" | tr -s ' ') |" \
                "$(cycles "$build" limit "$workload") | $(cycles "$build" stack1-inline "$workload") |"
        done
    done
    echo
    echo "**Goals**, by the ratios of minima: median (range over placements)."
    echo
    goal_table min
    echo
    echo "**The same goals by the ratios of medians over repetitions** (the machine may be shared)."
    echo
    goal_table med
} >"$results"
cat "$results"

# The chart: a group of bars a contestant, a bar a build at its median, the range as an error bar.
if command -v gnuplot >/dev/null; then
    chart="$out/chart.dat"
    for ratio in round/deque random/limit learned/limit; do
        printf 'contestant'
        printf ' %s lo hi' "${builds[@]}"
        echo
        while read -r name _; do
            printf '%s' "$name"
            for build in "${builds[@]}"; do
                awk -v c="$name" -v r="$ratio" '$1 == c && $2 == r && $3 == "min" {
                    printf " %s %s %s", $4, $5, $6 }' "$out/$build/ratios.txt"
            done
            echo
        done <"$out/${builds[0]}/counts.txt"
        printf '\n\n'
    done >"$chart"
    gnuplot <<GNUPLOT
set terminal svg size 1000,1100 font "sans,11"
set output "docs/performance.svg"
set style data histogram
set style histogram errorbars gap 1 lw 1
set style fill solid border -1
set boxwidth 0.9
set yrange [0:*]
set grid ytics
set key top right
set xtics rotate by -25
set multiplot layout 3,1 title "$cpu, $(date -u +%Y-%m-%d), commit $commit"
set ylabel "time / std::stack (deque)"
set arrow 1 from graph 0, first 1 to graph 1, first 1 nohead dt 2
set title "round: 100 pushes, 100 pops; median over 4 code placements, range as bars"
plot for [i=0:${#builds[@]}-1] "$chart" index 0 using 2+3*i:3+3*i:4+3*i:xtic(1) title columnheader(2+3*i)
set ylabel "time / the limit"
set arrow 1 from graph 0, first 1.05 to graph 1, first 1.05 nohead dt 2
set title "random mixed: 1,000,000 push, pop and peek decisions, which no predictor holds"
plot for [i=0:${#builds[@]}-1] "$chart" index 1 using 2+3*i:3+3*i:4+3*i:xtic(1) title columnheader(2+3*i)
set arrow 1 from graph 0, first 1.20 to graph 1, first 1.20 nohead dt 2
set title "learned mixed: 10,000 decisions replayed, which the predictor learns"
plot for [i=0:${#builds[@]}-1] "$chart" index 2 using 2+3*i:3+3*i:4+3*i:xtic(1) title columnheader(2+3*i)
unset multiplot
GNUPLOT
    echo "chart: docs/performance.svg"
fi

# The program against the least process that prints the same 14 lines (a test in the suite
# holds them to the same output).
dir="$out/${builds[0]}"
cmp <("$dir/src/driver_stack1") <("$dir/bench/minimal_transcript")
{
    echo
    echo "Program (${builds[0]}): instructions of driver_stack1 and of one fputs of its 14 lines:" \
        "$(instructions "$dir/src/driver_stack1") and $(instructions "$dir/bench/minimal_transcript")"
} | tee -a "$results"
