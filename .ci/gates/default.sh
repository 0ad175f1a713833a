# about: the default preset (gcc, assertions, valgrind): every label, the tree's checks included
# needs: cmake make g++ gcc libgtest-dev valgrind
# needs: git pkg-config man-db
# tier: quick
# shellcheck shell=bash

# The one build whose tests take every label: unit, inline, cxx, program, heap, memcheck,
# symbols, and, run here alone, install, consumer, docs and git (the consumers through
# find_package, pkg-config, add_subdirectory and FetchContent; the pages' programs and blocks;
# the version; the manual pages; the portability of src/). A skipped test is a failure here,
# since this gate names every package the tests need.
gate() {
    local log=build/ci-default.log
    mkdir -p build
    workflow default | tee "$log"
    if grep -E '\(Skipped\)|\*\*\*Skipped' "$log"; then
        echo "the default gate names every package its tests need: none may be skipped" >&2
        return 1
    fi
    rm -f "$log"
}
