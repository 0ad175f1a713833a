# about: libFuzzer: every function fuzzed, each planted fault found in its own function and on
# about: its own side, then a fixed fuzzing run under ASan+UBSan (STACK1_FUZZ_RUNS, 120000)
# needs: cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libboost-dev
# tier: full
# shellcheck shell=bash

# First proves that the harness still sees faults: the planted build's self-test must find an
# operation and plants for every function that the header declares (it names any it lacks), and
# then, with one planted fault at a time, the harness must diverge in the function and on the
# side (the library, the inline twin, the Stack or its Batch) that the plant is in, as the
# harness names them, so that no other fault and no other side's comparison can stand in for it.
# Then it fuzzes from the seed corpus in build/ci-fuzz/, where libFuzzer writes its logs and any
# crashing input. After a clean run the folder goes; after a failure it stays, and each find is
# dumped here too, since a CI machine's files do not outlive the run.
#
# Every run has a fixed seed and a fixed number of inputs, and reads no corpus back while it
# runs (-reload=0), so a build gets the same verdict each time, however fast the machine.
# STACK1_FUZZ_RUNS and STACK1_FUZZ_SEED change the final run's length and seed.

gate() {
    local finds=build/ci-fuzz plants plant function status
    cmake --preset asan >/dev/null
    cmake --build --preset asan --target stack_fuzz stack_fuzz_planted
    rm -rf "$finds" && mkdir -p "$finds/corpus"
    plants=$(build/asan/fuzz/stack_fuzz_planted --list-plants)
    some "planted faults" "$plants"
    while read -r plant side function; do
        fuzz_find_plant "$finds/planted" "$plant" "$function" "$side"
    done <<<"$plants"
    status=0
    (cd "$finds" && ../asan/fuzz/stack_fuzz -seed="${STACK1_FUZZ_SEED:-1}" -reload=0 \
        -runs="${STACK1_FUZZ_RUNS:-120000}" -print_final_stats=1 corpus ../../fuzz/corpus) ||
        status=$?
    if ((status != 0)); then
        for find in "$finds"/crash-* "$finds"/leak-* "$finds"/timeout-* "$finds"/oom-*; do
            [[ -e "$find" ]] || continue
            echo "== fuzzer find $find:"
            od -An -tx1 -v "$find" | head -n 64
        done
        echo "== the fuzzer's finds are kept in $(realpath "$finds")" >&2
        return 1
    fi
    rm -rf "$finds"
}

# fuzz_find_plant DIR PLANT FUNCTION SIDE: the planted build with PLANT, from the seed corpus,
# must stop on a divergence that the harness reports in FUNCTION, on SIDE. DIR stays after a
# failure.
fuzz_find_plant() {
    local found status=0 where=", in $3 ($4): "
    rm -rf "$1" && mkdir -p "$1"
    (cd "$1" && STACK1_PLANT=$2 ../../asan/fuzz/stack_fuzz_planted -seed=1 -reload=0 \
        -runs=100000 . ../../../fuzz/corpus >log.txt 2>&1) || status=$?
    found=$(sed -n '/^stack_fuzz: divergence/{s/^stack_fuzz: //p;q;}' "$1/log.txt")
    if ((status == 0)) || [[ -z "$found" ]]; then
        tail -n 20 "$1/log.txt" >&2
        echo "the fuzzer missed the planted fault '$2' (status $status): it has gone blind" >&2
        return 1
    fi
    if [[ "$found" != *"$where"* ]]; then
        echo "the planted fault '$2' is in $3 ($4), but the fuzzer stopped on: $found" >&2
        return 1
    fi
    echo "planted fault '$2': $found"
    rm -rf "$1"
}
