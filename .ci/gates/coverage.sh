# about: the whole suite in a gcc --coverage build executes every line and branch of src/ (gcovr)
# needs: cmake make g++ gcc libgtest-dev gcovr
# tier: full
# shellcheck shell=bash

# The coverage preset builds and runs the whole test suite with gcc's --coverage; gcovr then
# reports src/stack1.cpp, src/stack1.h's definitions (in every form the tests compile),
# src/stack1.hpp and src/driver_stack1.cpp, by line and by branch, and fails below 100%, naming
# the lines it missed. What it leaves out, and why, is in gcovr.cfg.
coverage_files=(src/driver_stack1.cpp src/stack1.cpp src/stack1.h src/stack1.hpp)

# coverage_report WHAT [OPTION...]: gcovr's report by WHAT (lines or branches); fails below 100%
# and when a file of src/ is missing from it.
coverage_report() {
    local what=$1 report file status=0
    report=$(gcovr "${@:2}" 2>&1) || status=$?
    echo "$report"
    for file in "${coverage_files[@]}"; do
        grep -qE "^$file +[0-9]+ +[0-9]+ +[0-9]+%" <<<"$report" ||
            { echo "the $what report has no $file" >&2; return 1; }
    done
    if ((status != 0)); then
        echo "not every one of the $what of src/ was executed; see Missing above" >&2
        return 1
    fi
}

gate() {
    rm -rf build/coverage
    cmake --workflow --preset coverage --fresh
    echo "== left out of the branch figures, from gcovr.cfg:"
    sed -n '/^# Branches the compiler adds/,$p' gcovr.cfg
    coverage_report lines
    coverage_report branches --branches
}
