# about: the default preset (Ninja, gcc, assertions, valgrind): every label, the tree's checks too
# needs: cmake ninja-build make g++ gcc libgtest-dev valgrind
# needs: git pkg-config man-db clang
# tier: quick
# shellcheck shell=bash

# The one build whose tests take every label: unit, inline, cxx, program, heap, memcheck,
# symbols, and, run here alone, install, consumer, docs, git, portability and ci (the consumers
# through find_package, pkg-config, add_subdirectory and FetchContent; the pages' programs and
# blocks; the version; the manual pages; the headers src/ includes; CI's own shell), built with
# Ninja, where every other preset builds with Make. A skipped test is a failure here, since this
# gate names every package the tests need; clang is one, so that a dropped result is checked
# with both C compilers.
gate() {
    local log=build/ci-default.log
    mkdir -p build
    workflow default | tee "$log"
    none_skipped "the default preset" "$log"
    rm -f "$log"
}
