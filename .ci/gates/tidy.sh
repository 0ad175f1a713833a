# about: clang-tidy on every C++ source, each way the asan build compiles it; any finding fails
# needs: git cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
# needs: libboost-dev clang-tidy
# tier: quick
# shellcheck shell=bash

# A source that the build compiles several ways (a suite built twice, the library and its
# copies) is checked once for each, and each of those runs side by side with the others,
# largest source first, so that the run lasts about as long as its longest check. A source the
# build does not compile (the consumer examples) is checked with the commands of its neighbours.
# clang-tidy's "N warnings generated." counts of suppressed ones are noise, and are dropped.
# Any finding fails the gate: every check is an error here whatever .clang-tidy says, and a
# run that prints a warning or an error fails even if every clang-tidy exited 0.
gate() {
    local out=build/ci-tidy files split file runs report status=0
    cmake --preset asan >/dev/null
    # The one file built for Windows alone is checked by that build's warnings instead.
    files=$(git ls-files '*.cpp' ':!tests/support/support_windows.cpp')
    some "C++ sources" "$files"
    rm -rf "$out"
    split=$(cmake -DDATABASE=build/asan/compile_commands.json -DOUT="$out" \
        -P .ci/split-compile-db.cmake)
    runs=$(while read -r file; do
        awk -v file="$PWD/$file" -v size="$(wc -c <"$file")" -v first="$out/1" \
            '$2 == file { print size, $0; found = 1 } END { if (!found) print size, first, file }' \
            <<<"$split"
    done <<<"$files" | sort -rn | cut -d' ' -f2-)
    some "sources to check" "$runs"
    echo "clang-tidy: $(wc -l <<<"$runs") runs over $(wc -l <<<"$files") sources"
    # shellcheck disable=SC2016 # $0 and $1 belong to the inner shell
    report=$(xargs -P "$CMAKE_BUILD_PARALLEL_LEVEL" -L 1 sh -c \
        'clang-tidy -p "$0" --quiet --warnings-as-errors="*" "$1"' <<<"$runs" 2>&1) || status=$?
    report=$(sed -E '/^[0-9]+ warnings? generated\.$/d' <<<"$report")
    [[ -z "$report" ]] || echo "$report"
    if ((status != 0)) || grep -qE '(warning|error):' <<<"$report"; then
        echo "clang-tidy reported the above (xargs status $status)" >&2
        return 1
    fi
    echo "clang-tidy: no findings"
    rm -rf "$out"
}
