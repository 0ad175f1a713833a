#!/usr/bin/env bash
# Measures what callers get: every contestant of bench/workloads.h in six caller builds: gcc and
# clang at -O2 and at -O3 with NDEBUG, and gcc and clang with Debian's dpkg-buildflags and no
# NDEBUG (assertions live, as Debian builds packages). Each build's tree also builds the library
# variants of bench/CMakeLists.txt (static as the tree builds it, Release with no LTO, and at
# -O2; shared as the release preset and as debian/rules build it), each with the call floor
# linked the same way. stack_bench and round_count link the first variant and hold every
# contestant; stack_bench_VARIANT and round_count_VARIANT time the library's contestants of one
# other variant beside the containers. For each build it prints
#   - instructions (callgrind) of an operation in each workload: the same on every run and CPU;
#   - time ratios at each of four code placements: every benchmark is relinked with 0, 16, 32
#     and 48 bytes of filler at the start of .text, the same set for every contestant. At each
#     placement a ratio is taken between the minima over repetitions of two benchmarks of one
#     program, every run pinned to one core with the placements and the benchmarks interleaved;
#     the tables give the median over placements and the range. The limit of a workload is, at
#     each placement, the fastest of the unchecked shapes (plain-*);
#   - cycles an operation, estimated from a chain of dependent additions (clock/dependent-add),
#     for machines whose counters cannot be read;
#   - every goal of docs/performance.md with its verdict, a column a build.
# Time ratios differ between CPUs; the output names the CPU, the compilers and every build's flags.
# Writes build/bench/results.md (the tables) and build/bench/goals.md (the verdicts).
#   bench/run.sh [repetitions]   repetitions of each benchmark at each placement (default 10)
# STACK1_BENCH_BUILDS picks builds by name (default: all six), STACK1_BENCH_CORE the core that
# times (default: the last), STACK1_BENCH_COUNT_CORES the cores that count instructions meanwhile
# (a taskset list; default: every core but the timing one).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
repetitions=${1:-10}
per_launch=5 # repetitions in one launch of the benchmark; launches alternate placements
launches=$(((repetitions + per_launch - 1) / per_launch))
out=build/bench
mkdir -p "$out"
placements=(0 16 32 48)
# The program of each library variant; the first holds every contestant.
variants=(release_static o2_static release_shared debian_shared)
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
program() { # program VARIANT KIND: stack_bench or round_count of a variant
    if [[ $1 == "${variants[0]}" ]]; then echo "$2"; else echo "$2_$1"; fi
}

# configure_and_build NAME: one tree, built quietly, its checksums checked.
configure_and_build() {
    local dir="$out/$1" cc cxx targets=(driver_stack1 minimal_transcript) p v
    read -r cc cxx < <(compilers "$1")
    for v in "${variants[@]}"; do
        targets+=("$(program "$v" round_count)")
        for p in "${placements[@]}"; do targets+=("$(program "$v" stack_bench)_at$p"); done
    done
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_SHARED_LIBS=OFF -DSTACK1_BUILD_TESTS=OFF \
        -DSTACK1_INSTALL=OFF -DSTACK1_BUILD_BENCH=ON \
        -DSTACK1_BENCH_CALLER_FLAGS="${flags[$1]}" \
        -DSTACK1_BENCH_PLACEMENTS="$(IFS=';' && echo "${placements[*]}")" >/dev/null
    cmake --build "$dir" --parallel 6 --target "${targets[@]}" >/dev/null
    cmp <("$dir/bench/round_count" --checksums) bench/checksums.txt
    local sums
    for v in "${variants[@]:1}"; do # each line one of the expected ones
        sums=$("$dir/bench/$(program "$v" round_count)" --checksums)
        if grep -vxFf bench/checksums.txt <<<"$sums"; then return 1; fi
    done
}

instructions() { # total instructions of one command under callgrind
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}
# count_build DIR: "contestant round random learned rpn dfs" lines, instructions an operation
# (an operation: a push, pop or peek; a calculator's token; a searched graph), each from
# (count at n - count at 0) / n / operations; the count at 0 holds the making of the inputs. The
# variants' programs count the library's contestants alone, named NAME@VARIANT. The shared
# libraries are loaded from copies without their debug information, the same code: valgrind 3.19
# cannot read the DWARF 5 that clang 14 writes for Debian's -g, and counts nothing.
count_build() {
    local name workload n ops base runs line variant program so copies
    copies=$(mktemp -d)
    for so in "$1"/bench/libstack1_*.so; do
        if [[ -e $so ]]; then objcopy --strip-debug "$so" "$copies/${so##*/}"; fi
    done
    export LD_LIBRARY_PATH=$copies
    for variant in "${variants[@]}"; do
        program=$1/bench/$(program "$variant" round_count)
        while read -r name; do
            line=$name
            if [[ $variant != "${variants[0]}" ]]; then
                [[ $name =~ ^(stack1-|call-floor) ]] || continue
                line+=@$variant
            fi
            for workload in round:200:200 random:4:1000000 learned:200:10000 rpn:10:200000 \
                dfs:10:2000; do
                IFS=: read -r workload n ops <<<"$workload"
                base=$(instructions "$program" "$name" "$workload" 0)
                runs=$(instructions "$program" "$name" "$workload" "$n")
                line+=" $(awk -v b="$base" -v r="$runs" -v n="$n" -v o="$ops" \
                    'BEGIN { printf "%.2f", (r - b) / n / o }')"
            done
            echo "$line"
        done < <("$program" --list)
    done
    rm -r "$copies"
}
# time_build DIR: "placement benchmark ns items" for every repetition, the placements in turn
# (items a pass: its real time over its CPU time's rate of items). A variant's benchmarks are
# named WORKLOAD/NAME@VARIANT; its program times the round, the calculator and the search of the
# library's contestants and of the containers they are compared with.
time_build() {
    local launch p variant filter suffix
    for ((launch = 0; launch < launches; launch++)); do
        for p in "${placements[@]}"; do
            for variant in "${variants[@]}"; do
                filter='^(round|random|learned|rpn|dfs|clock)/' suffix=
                if [[ $variant != "${variants[0]}" ]]; then
                    filter='^(round|rpn|dfs)/(stack1-|call-floor|std-stack-deque|static-vector)'
                    suffix=@$variant
                fi
                "${pin[@]}" "$1/bench/$(program "$variant" stack_bench)_at$p" \
                    --benchmark_filter="$filter" \
                    --benchmark_repetitions="$per_launch" --benchmark_min_time=0.02 \
                    --benchmark_enable_random_interleaving=true --benchmark_format=csv \
                    2>/dev/null |
                    awk -F, -v p="$p" -v s="$suffix" '$1 ~ /^"[a-z]+\// &&
                        $1 !~ /_(mean|median|stddev|cv)"$/ {
                        gsub(/"/, "", $1)
                        printf "%s %s%s %s %d\n", p, $1, s, $3, $7 * $4 / 1e9 + 0.5 }'
            done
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
    taskset -c "$count_cores" bash -c "variants=(${variants[*]}); $(declare -f instructions \
        program count_build); count_build $out/$build" >"$out/$build/counts.txt" &
    counting+=($!)
done
for build in "${builds[@]}"; do
    time_build "$out/$build" >"$out/$build/times.txt"
    awk -f bench/ratios.awk "$out/$build/times.txt" >"$out/$build/ratios.txt"
done
for pid in "${counting[@]}"; do wait "$pid"; done

# ---- Report
results="$out/results.md"
goals="$out/goals.md"
cpu=$(awk -F': ' '/^model name/ { m = $2 } /^cpu family/ { f = $2 } /^model\t/ { n = $2 }
    /^stepping/ { s = $2 } END { printf "%s (family %s, model %s, stepping %s)", m, f, n, s }' \
    /proc/cpuinfo)
median_of() { # median_of BUILD CONTESTANT WORKLOAD REFERENCE: the median over placements
    awk -v c="$2" -v w="$3" -v r="$4" '$1 == c && $2 == w && $3 == r && $4 == "min" {
        print $5 }' "$out/$1/ratios.txt"
}
cell() { # cell BUILD CONTESTANT WORKLOAD REFERENCE: "median (low–high)"
    awk -v c="$2" -v w="$3" -v r="$4" '$1 == c && $2 == w && $3 == r && $4 == "min" {
        printf "%s (%s–%s)", $5, $6, $7 }' "$out/$1/ratios.txt"
}
cycles() { # cycles BUILD NAME WORKLOAD: estimated cycles an operation, "median (low–high)"
    awk -v c="$2" -v w="$3" '$1 == "cycles" && $2 == c && $3 == w {
        printf "%.1f (%.1f–%.1f)", $4, $5, $6 }' "$out/$1/ratios.txt"
}
ir() { # ir BUILD CONTESTANT FIELD: instructions an operation (2 round ... 6 dfs)
    awk -v c="$2" -v f="$3" '$1 == c { print $f }' "$out/$1/counts.txt"
}
limit_ir() { # limit_ir BUILD FIELD: the fewest instructions an operation of the unchecked shapes
    awk -v f="$2" '$1 ~ /^plain-/ && (m == "" || $f < m) { m = $f } END { print m }' \
        "$out/$1/counts.txt"
}
verdict() { # verdict VALUE GOAL: met when VALUE <= GOAL
    awk -v v="$1" -v g="$2" 'BEGIN { print (v != "" && v <= g) ? "met" : "**missed**" }'
}
# The goals, one a line: "label|contestant|workload|reference|bound", judged on the median over
# placements of the ratio of minima; reference "ir" is the Batch's instruction goal.
goal_lines() {
    local c w
    for c in stack1-inline stack1-cxx stack1-cxx-batch; do
        echo "round ÷ deque ≤ 1.00|$c|round|std-stack-deque|1.00"
    done
    for c in stack1-inline stack1-cxx stack1-cxx-batch; do
        echo "random ÷ limit ≤ 1.05|$c|random|limit|1.05"
    done
    for c in stack1-inline stack1-cxx; do echo "learned ÷ F ≤ 1.05|$c|learned|floor-in-memory|1.05"; done
    echo "learned ÷ limit ≤ 1.10|stack1-cxx-batch|learned|limit|1.10"
    echo "learned Ir/op over the limit's ≤ 4|stack1-cxx-batch|learned|ir|4"
    for w in round random learned rpn dfs; do
        echo "Stack ÷ inline ≤ 1.03, $w|stack1-cxx|$w|stack1-inline|1.03"
    done
    for c in stack1-try stack1-try@o2_static stack1-try@release_shared stack1-try@debian_shared; do
        echo "try round ÷ call floor ≤ 1.05|$c|round|call-floor|1.05"
    done
    for w in rpn dfs; do
        for c in stack1-inline stack1-cxx stack1-cxx-batch; do
            echo "$w ÷ static_vector ≤ 1.00|$c|$w|static-vector|1.00"
            echo "$w ÷ std::stack ≤ 0.95|$c|$w|std-stack-deque|0.95"
        done
    done
}
# Reported beside the goals, with no bound of their own: the library forms in the workloads.
report_lines() {
    local c v w
    for w in rpn dfs; do
        for c in stack1-noisy stack1-try; do
            for v in "" "${variants[@]:1}"; do
                echo "$w ÷ static_vector|$c${v:+@$v}|$w|static-vector|"
                echo "$w ÷ std::stack|$c${v:+@$v}|$w|std-stack-deque|"
            done
        done
    done
}
goal_table() {
    local label c w ref bound build value
    printf '| goal | contestant |'
    printf ' %s |' "${builds[@]}"
    printf '\n|---|---|'
    printf -- '---|%.0s' "${builds[@]}"
    echo
    while IFS='|' read -r label c w ref bound; do
        printf '| %s | %s |' "$label" "$c"
        for build in "${builds[@]}"; do
            if [[ $ref == ir ]]; then
                value=$(awk -v a="$(ir "$build" "$c" 4)" -v b="$(limit_ir "$build" 4)" \
                    'BEGIN { printf "%.2f", a - b }')
                printf ' %s %s |' "$value" "$(verdict "$value" "$bound")"
            elif [[ -n $bound ]]; then
                value=$(median_of "$build" "$c" "$w" "$ref")
                printf ' %s %s |' "$(cell "$build" "$c" "$w" "$ref")" "$(verdict "$value" "$bound")"
            else
                printf ' %s |' "$(cell "$build" "$c" "$w" "$ref")"
            fi
        done
        echo
    done
}
{
    echo "CPU: $cpu, timed on core $core, instructions counted on cores $count_cores;"
    echo "$(date -u +%Y-%m-%d), commit $commit. Load meanwhile (1, 5, 15 minutes):" \
        "$(cut -d' ' -f1-3 /proc/loadavg)."
    echo "Compilers: $(g++ --version | head -n 1); $(clang++ --version | head -n 1)."
    echo "Time: median over code placements ${placements[*]} (bytes of filler before .text) of"
    echo "the ratio of minima over $((launches * per_launch)) repetitions; the range over"
    echo "placements in brackets."
} >"$goals"
{
    cat "$goals"
    echo
    echo "**Goals**, a column a build:"
    echo
    goal_lines | goal_table
    echo
    echo "**The library forms in the calculator and the search** (no goal of their own):"
    echo
    report_lines | goal_table
} >"$goals.tmp"
mv "$goals.tmp" "$goals"
{
    cat "$goals"
    for build in "${builds[@]}"; do
        echo
        echo "**${build%%-*} caller, $(described "$build")**"
        echo
        echo "| contestant | round Ir/op | ÷ deque | random Ir/op | ÷ limit | learned Ir/op | ÷ limit | ÷ F | rpn Ir/token | ÷ static_vector | dfs Ir/graph | ÷ static_vector |"
        echo "|---|---:|---|---:|---|---:|---|---|---:|---|---:|---|"
        while read -r name round random learned rpn dfs; do
            printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$name" \
                "$round" "$(cell "$build" "$name" round std-stack-deque)" \
                "$random" "$(cell "$build" "$name" random limit)" \
                "$learned" "$(cell "$build" "$name" learned limit)" \
                "$(cell "$build" "$name" learned floor-in-memory)" \
                "$rpn" "$(cell "$build" "$name" rpn static-vector)" \
                "$dfs" "$(cell "$build" "$name" dfs static-vector)"
        done <"$out/$build/counts.txt"
        echo
        echo "| workload | the limit at placements ${placements[*]} | limit, cycles/op | stack1-inline, cycles/op | F, cycles/op |"
        echo "|---|---|---|---|---|"
        for workload in random learned; do
            echo "| $workload |$(awk -v w="$workload" '$1 == "limit" && $2 == w {
                $1 = $2 = ""; print }' "$out/$build/ratios.txt" | tr -s ' ') |" \
                "$(cycles "$build" limit "$workload") | $(cycles "$build" stack1-inline "$workload") |" \
                "$(cycles "$build" floor-in-memory "$workload") |"
        done
    done
} >"$results"
cat "$goals"

# The program against the least process that prints the same 14 lines (a test in the suite
# holds them to the same output).
dir="$out/${builds[0]}"
cmp <("$dir/src/driver_stack1") <("$dir/bench/minimal_transcript")
{
    echo
    echo "Program (${builds[0]}): instructions of driver_stack1 and of one fputs of its 14 lines:" \
        "$(instructions "$dir/src/driver_stack1") and $(instructions "$dir/bench/minimal_transcript")"
    echo
    echo "The whole run took $(((SECONDS - started) / 60)) minutes $(((SECONDS - started) % 60)) s."
} | tee -a "$results" "$goals"
