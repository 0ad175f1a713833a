# about: cppcheck on everything in the asan compile database
# needs: cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libboost-dev
# needs: cppcheck
# tier: full
# shellcheck shell=bash

gate() {
    cmake --preset asan >/dev/null
    cppcheck --project=build/asan/compile_commands.json --library=googletest \
        --enable=warning,style,performance,portability --inline-suppr --error-exitcode=1 \
        --quiet --suppress=missingIncludeSystem -i build
}
