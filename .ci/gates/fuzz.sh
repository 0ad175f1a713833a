# about: libFuzzer: finds each planted fault in its own function, then a fixed fuzzing run under
# about: ASan+UBSan (STACK1_FUZZ_RUNS, 150000)
# needs: cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libboost-dev
# tier: full
# shellcheck shell=bash

# First proves that the harness still sees faults: a build of it over a wrapped module with one
# planted fault at a time must diverge, for each plant, in the function the plant is in (the
# harness names the function whose call diverged), so that no other fault can stand in for it.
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
    while read -r plant function; do
        fuzz_find_plant "$finds/planted" "$plant" "$function"
    done <<<"$plants"
    status=0
    (cd "$finds" && ../asan/fuzz/stack_fuzz -seed="${STACK1_FUZZ_SEED:-1}" -reload=0 \
        -runs="${STACK1_FUZZ_RUNS:-150000}" -print_final_stats=1 corpus ../../fuzz/corpus) ||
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

# fuzz_find_plant DIR PLANT FUNCTION: the planted build with PLANT, from the seed corpus, must
# stop on a divergence that the harness reports in FUNCTION. DIR stays after a failure.
fuzz_find_plant() {
    local found status=0
    rm -rf "$1" && mkdir -p "$1"
    (cd "$1" && STACK1_PLANT=$2 ../../asan/fuzz/stack_fuzz_planted -seed=1 -reload=0 \
        -runs=100000 . ../../../fuzz/corpus >log.txt 2>&1) || status=$?
    found=$(sed -n '/^stack_fuzz: divergence/{s/^stack_fuzz: //p;q;}' "$1/log.txt")
    if ((status == 0)) || [[ -z "$found" ]]; then
        tail -n 20 "$1/log.txt" >&2
        echo "the fuzzer missed the planted fault '$2' (status $status): it has gone blind" >&2
        return 1
    fi
    if [[ "$found" != *", in $3: "* ]]; then
        echo "the planted fault '$2' is in $3, but the fuzzer stopped on: $found" >&2
        return 1
    fi
    echo "planted fault '$2': $found"
    rm -rf "$1"
}
