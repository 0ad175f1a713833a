# about: clang-tidy on every C++ source, with the asan compile database; findings only
# needs: git cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
# needs: libboost-dev clang-tidy
# tier: quick
# shellcheck shell=bash

# clang-tidy's "N warnings generated." counts of suppressed ones are noise, and are dropped.
gate() {
    local files
    cmake --preset asan >/dev/null
    # The one file built for Windows alone is checked by that build's warnings instead.
    files=$(git ls-files '*.cpp' ':!tests/support_windows.cpp')
    some "C++ sources" "$files"
    xargs -P "$CMAKE_BUILD_PARALLEL_LEVEL" -n 1 clang-tidy -p build/asan --quiet <<<"$files" 2>&1 |
        { grep -vE '^[0-9]+ warnings? generated\.$' || true; }
}
