# about: the shared library's ABI against the last release's (abi/), the symbols file, an old caller
# needs: cmake make g++ gcc abigail-tools binutils git
# tier: full
# shellcheck shell=bash

# The ABI: the exported functions and the layout of the record. abi/libstack1.so.1.abi describes
# the ABI of the release before the one being made (NEWS.md's second heading, below the coming
# release or the one just made; .ci/release.sh reads them), and is replaced when the next
# release is opened: a debug build of the shared library is compared with it. Functions added
# since, and nothing else, pass, each listed in debian/libstack1-1.symbols at the version being
# made (NEWS.md's newest heading); a removed or changed function, a changed layout, an added
# variable, or an added function that the symbols file does not list at that version fails. The
# description must be byte for byte what that release's recorded commit (its NEWS.md entry's)
# builds, so a description made from another commit, or a release that forgets to replace it,
# fails here, naming the command. A caller built with that release's header then links against
# the new library and runs with it, through the library and inline. The symbols file must list
# exactly the library's exports, under its SONAME (the check that CTest runs in a shared build,
# as Symbols.DebianSymbolsFileListsExactlyTheExports). Needs a clone with history.
gate() {
    local work=build/ci-abi status=0 version coming previous commit added
    rm -rf "$work" && mkdir -p "$work/old"
    version=$(abi_header_version src/stack1.h)
    coming=$(sh .ci/release.sh coming)
    previous=$(sh .ci/release.sh previous)
    commit=$(sh .ci/release.sh commit "$previous")
    abi_in_history "$commit"
    echo "the release being made: $coming; the one before: $previous, recorded as commit $commit"
    git archive "$commit" | tar -x -C "$work/old"
    abi_build "$work/old" "$work/old/build"
    abidw --no-corpus-path --no-show-locs --no-comp-dir-path \
        "$work/old/build/src/libstack1.so.1" >"$work/old/libstack1.so.1.abi"
    if ! cmp -s "$work/old/libstack1.so.1.abi" abi/libstack1.so.1.abi; then
        echo "abi/libstack1.so.1.abi does not describe $previous, the last release; from a" \
            "build of commit $commit:" >&2
        echo "  $(abi_describe_command "<that build>")" >&2
        return 1
    fi
    echo "abi/libstack1.so.1.abi describes $previous, as its source builds it"

    abi_build . "$work"
    abidiff --no-show-locs abi/libstack1.so.1.abi \
        "$work/src/libstack1.so.1" >"$work/abidiff.txt" || status=$?
    cat "$work/abidiff.txt"
    added=$(abi_added_functions "$work/abidiff.txt" "$status")
    abi_listed_at "$coming" "$added"
    cmake -DLIBRARY="$work/src/libstack1.so.1" -DNM=nm -DOBJDUMP=objdump \
        -DSYMBOLS=debian/libstack1-1.symbols -P tests/symbols/symbols_file.cmake
    echo "the ABI of $previous, and added since: ${added//$'\n'/ }"
    abi_old_caller "$work" "$previous" "$version"
    rm -rf "$work"
}

# abi_in_history COMMIT: the clone holds COMMIT, an ancestor of HEAD; fails, saying why, when it
# does not (a shallow clone lacks it).
abi_in_history() {
    if ! git cat-file -e "$1^{commit}" 2>/dev/null; then
        echo "this clone lacks commit $1, the last release's: the abi gate needs the history" \
            "(git fetch --unshallow)" >&2
        return 1
    fi
    if ! git merge-base --is-ancestor "$1" HEAD; then
        echo "commit $1, the last release's, is not in the history of HEAD" >&2
        return 1
    fi
}

# abi_header_version HEADER: the STACK1_VERSION a header states.
abi_header_version() {
    local stated
    stated=$(sed -n 's/^#define STACK1_VERSION "\(.*\)"$/\1/p' "$1")
    if [[ -z "$stated" ]]; then
        echo "no STACK1_VERSION in $1" >&2
        return 1
    fi
    echo "$stated"
}

# abi_added_functions REPORT STATUS: prints the functions that abidiff's REPORT (given with its
# exit STATUS) shows added, one a line, and fails unless added functions are all it shows.
# abidiff's status says "changed" for a changed layout as for an added function, and does not
# count every change in its summaries, so any line but those of added functions fails.
abi_added_functions() {
    local names count rest
    if (($2 == 0)); then
        return 0
    fi
    names=$(sed -n "s/^  \[A\] 'function .*'  *{\([a-z_0-9]*\)}$/\1/p" "$1")
    count=$(grep -c . <<<"$names" || true)
    rest=$(grep -vxE "Functions changes summary: 0 Removed, 0 Changed, $count Added functions?|\
Variables changes summary: 0 Removed, 0 Changed, 0 Added variables?|$count Added functions?:|\
  \[A\] 'function .*'  *\{[a-z_0-9]+\}|" "$1" || true)
    if (($2 != 4 || count == 0)) || [[ -n "$rest" ]]; then
        echo "libstack1.so.1 changes the ABI of the last release otherwise than by adding" \
            "functions (abidiff status $2):" >&2
        echo "${rest:-(no function added)}" >&2
        return 1
    fi
    echo "$names"
}

# abi_listed_at VERSION FUNCTIONS: each of the newline-separated FUNCTIONS is in the symbols
# file at VERSION, so that a package using it depends on a libstack1-1 that has it.
abi_listed_at() {
    local name at wrong=""
    for name in $2; do
        at=$(awk -v symbol="$name@Base" '$1 == symbol { print $2 }' debian/libstack1-1.symbols)
        if [[ "$at" != "$1" ]]; then
            wrong+="  $name: ${at:-not listed}"$'\n'
        fi
    done
    if [[ -n "$wrong" ]]; then
        echo "functions added since the last release, not listed at $1 in" \
            "debian/libstack1-1.symbols:" >&2
        echo -n "$wrong" >&2
        return 1
    fi
}

# abi_old_caller WORK BASELINE VERSION: abi/old_caller.c built with the baseline's header, through
# the library and inline, linked against the new library and run with it.
abi_old_caller() {
    local form expected got
    expected=$'STACK IS EMPTY!STACK IS FULL!\nbuilt with '"$2, running on $3: ok"
    for form in library inline; do
        local defines=()
        [[ "$form" == library ]] || defines=(-DSTACK1_INLINE)
        gcc -std=c99 -Wall -Wextra -Werror "${defines[@]}" -I"$1/old/src" \
            -o "$1/old/caller-$form" abi/old_caller.c -L"$1/src" -lstack1
        readelf -d "$1/old/caller-$form" | grep -q 'NEEDED.*\[libstack1\.so\.1\]'
        got=$(LD_LIBRARY_PATH="$1/src" "$1/old/caller-$form" 2>&1) || true
        if [[ "$got" != "$expected" ]]; then
            echo "a caller built with $2's header ($form), run with this library, printed:" >&2
            echo "$got" >&2
            return 1
        fi
        echo "a $2 caller ($form) links and runs with $3"
    done
}

# abi_build SOURCE DIR: the shared library as the ABI description is made from (gcc, debug
# information, the source folder mapped away so that the description does not name it).
abi_build() {
    local source
    source=$(realpath "$1")
    cmake -S "$source" -B "$2" -DCMAKE_BUILD_TYPE=Debug -DBUILD_SHARED_LIBS=ON \
        -DSTACK1_BUILD_TESTS=OFF -DSTACK1_BUILD_PROGRAM=OFF -DSTACK1_INSTALL=OFF \
        -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$source=." >/dev/null
    cmake --build "$2" >/dev/null
}
abi_describe_command() {
    echo "abidw --no-corpus-path --no-show-locs --no-comp-dir-path $1/src/libstack1.so.1" \
        "> abi/libstack1.so.1.abi"
}
