# about: libFuzzer: finds each planted fault, then fuzzes under ASan+UBSan (STACK1_FUZZ_SECONDS, 60)
# needs: cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libboost-dev
# tier: full
# shellcheck shell=bash

# First proves that the harness still sees faults: a build of it over a wrapped module with one
# planted fault at a time must diverge within seconds, for each plant. Then it fuzzes from the
# seed corpus in build/ci-fuzz/, where libFuzzer writes its logs and any crashing input. After a
# clean run the folder goes; after a failure it stays, and each find is dumped here too, since a
# CI machine's files do not outlive the run.
gate() {
    local finds=build/ci-fuzz plant find status
    cmake --preset asan >/dev/null
    cmake --build --preset asan --target stack_fuzz stack_fuzz_planted
    rm -rf "$finds" && mkdir -p "$finds/corpus" "$finds/planted"
    for plant in $(build/asan/fuzz/stack_fuzz_planted --list-plants); do
        status=0
        (cd "$finds/planted" && STACK1_PLANT=$plant ../../asan/fuzz/stack_fuzz_planted \
            -max_total_time=30 -seed=1 . ../../../fuzz/corpus >log.txt 2>&1) || status=$?
        if ((status == 0)) || ! grep -q 'divergence' "$finds/planted/log.txt"; then
            echo "the fuzzer missed the planted fault '$plant' for 30 s: it has gone blind" >&2
            return 1
        fi
        echo "planted fault '$plant': $(grep -m1 -o 'divergence.*' "$finds/planted/log.txt")"
        rm -rf "$finds/planted" && mkdir -p "$finds/planted"
    done
    status=0
    (cd "$finds" && ../asan/fuzz/stack_fuzz -max_total_time="${STACK1_FUZZ_SECONDS:-60}" \
        -print_final_stats=1 corpus ../../fuzz/corpus) || status=$?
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
