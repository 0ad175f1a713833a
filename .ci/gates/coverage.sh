# about: the whole suite in a gcc --coverage build executes every line and branch of src/ (gcovr)
# needs: cmake make g++ gcc libgtest-dev gcovr
# tier: full
# shellcheck shell=bash

# The coverage preset builds and runs the whole test suite with gcc's --coverage; gcovr then
# reports src/stack1.cpp, src/stack1.h's definitions (in every form the tests compile),
# src/stack1.hpp and src/driver_stack1.cpp, by line and by branch, and fails below 100%, naming
# the figure that fell short and the lines it missed. What it leaves out, and why, is in gcovr.cfg.
coverage_files=(src/driver_stack1.cpp src/stack1.cpp src/stack1.h src/stack1.hpp)

# coverage_report WHAT [OPTION...]: gcovr's report by WHAT (lines or branches); fails when a file
# of src/ is missing from it, and when either figure is below 100% (gcovr.cfg asks for both, so
# gcovr's status says which: 2 the lines, 4 the branches, 6 both), naming the figure that fell
# short and what it came to.
coverage_report() {
    local what=$1 report file status=0 figure kind bit verb got
    report=$(gcovr "${@:2}" 2>&1) || status=$?
    echo "$report"
    for file in "${coverage_files[@]}"; do
        grep -qE "^$file +[0-9]+ +[0-9]+ +[0-9]+%" <<<"$report" ||
            { echo "the $what report has no $file" >&2; return 1; }
    done
    if ((status & ~6)); then
        echo "gcovr failed with status $status" >&2
        return 1
    fi
    for figure in "line:2:executed" "branch:4:taken"; do
        IFS=: read -r kind bit verb <<<"$figure"
        if ((status & bit)); then
            got=$(sed -n "s/.*failed minimum $kind coverage (got \([0-9.]*%\).*/\1/p" <<<"$report")
            echo "the $kind figure of src/ fell short (${got:-below 100%}): not every $kind was" \
                "$verb; see Missing above" >&2
        fi
    done
    if ((status != 0)); then
        return 1
    fi
}

gate() {
    rm -rf build/coverage
    workflow coverage
    echo "== left out of the branch figures, from gcovr.cfg:"
    sed -n '/^# Branches the compiler adds/,$p' gcovr.cfg
    coverage_report lines
    coverage_report branches --branches
}
