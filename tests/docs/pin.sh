#!/bin/sh
# pin.sh SOURCE WORK CC CXX: the README's FetchContent block pins the last release's commit, as
# NEWS.md records it (.ci/release.sh), and its comment names that release. The commit is taken
# out of the history of the git checkout SOURCE (a shallow clone that lacks it fails, saying so),
# and the block, its URL replaced by SOURCE's local repository, takes it into a project that
# builds the README's programs and examples/consumer of that commit, each of which must print
# what that commit shows. When NEWS.md's newest heading is a release, not "(unreleased)", the pin
# must also ship exactly the checkout's library (its sources, its CMake files: every file that
# differs is named), and the checkout's README programs and examples/consumer build and run on it.
set -eu
source=$1 work=$2 cc=$3 cxx=$4
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "$*" >&2; exit 1; }

command -v git >/dev/null || fail "git is not installed; this check reads the history"
last=$(sh "$source/.ci/release.sh" last "$source")
state=$(sh "$source/.ci/release.sh" state "$source")
recorded=$(sh "$source/.ci/release.sh" commit "$last" "$source")
block=$(sh "$here/block.sh" "$source/README.md" fetchcontent)
pinned=$(echo "$block" | sed -n 's/^ *GIT_TAG \([0-9a-f]\{40\}\)[ )].*/\1/p')
[ -n "$pinned" ] || fail "README.md's block 'fetchcontent' pins no whole commit hash"
[ "$pinned" = "$recorded" ] || fail "README.md's block 'fetchcontent' pins $pinned, but NEWS.md" \
    "records $recorded as release $last: pin that, with the comment '# $last'"
echo "$block" | grep -q "GIT_TAG $pinned) *# $last\$" ||
    fail "the pin to $pinned is not commented '# $last'"
if ! git -C "$source" cat-file -e "$pinned^{commit}" 2>/dev/null; then
    if [ "$(git -C "$source" rev-parse --is-shallow-repository)" = true ]; then
        fail "this clone is shallow and lacks $pinned, the pinned commit of release $last:" \
            "git fetch --unshallow"
    fi
    fail "no commit $pinned, the pinned commit of release $last, in $source"
fi
git -C "$source" merge-base --is-ancestor "$pinned" HEAD ||
    fail "the pinned commit $pinned is not in the history of HEAD"

rm -rf "$work" && mkdir -p "$work/pin"
git -C "$source" archive "$pinned" README.md examples/consumer | tar -x -C "$work/pin"
url_block=$(echo "$block" | sed -E "s|GIT_REPOSITORY +[^ )]+|GIT_REPOSITORY file://$source|")

# programs TREE APP: a project in APP of TREE's README programs and examples/consumer, which
# takes stack1 in by the README's block; each program runs and prints what TREE shows.
programs() {
    tree=$1 app=$2
    mkdir -p "$app/src"
    cp "$tree/examples/consumer/consumer.c" "$tree/examples/consumer/consumer.cpp" \
        "$tree/examples/consumer/consumer_stack.cpp" "$app/src/"
    {
        echo "cmake_minimum_required(VERSION 3.25)"
        echo "project(app LANGUAGES C CXX)"
        echo "set(CMAKE_C_STANDARD 99)"
        echo "set(CMAKE_CXX_STANDARD 17)"
        echo "add_executable(app src/consumer.c)"
        echo "$url_block"
        echo "add_executable(app_inline src/consumer.c)"
        echo "target_compile_definitions(app_inline PRIVATE STACK1_INLINE)"
        echo "add_executable(app_cxx src/consumer.cpp)"
        echo "add_executable(app_stack src/consumer_stack.cpp)"
        echo "foreach(program app_inline app_cxx app_stack)"
        echo "    target_link_libraries(\${program} PRIVATE stack1::stack1)"
        echo "endforeach()"
    } >"$app/CMakeLists.txt"
    printf '%s\n' "app:c: 3 2 1" "app_inline:c: 3 2 1" "app_cxx:c++: 3 2 1" \
        "app_stack:c++ class: 3 2 1" >"$app/expected.txt"
    # The README's programs: each block `<!-- ci: NAME -->` of C or C++, and NAME-output.
    names=$(awk '/^<!-- ci: [a-z0-9-]+ -->$/ { name = $3; next }
        name != "" && /^```(c|cpp)$/ { print name ":" substr($0, 4) } { name = "" }' \
        "$tree/README.md")
    [ -n "$names" ] || fail "$tree/README.md shows no C or C++ program"
    for entry in $names; do
        name=${entry%:*} language=${entry#*:}
        sh "$here/block.sh" "$tree/README.md" "$name" >"$app/src/$name.$language"
        sh "$here/block.sh" "$tree/README.md" "$name-output" >"$app/$name.txt"
        echo "add_executable($name src/$name.$language)" >>"$app/CMakeLists.txt"
        echo "target_link_libraries($name PRIVATE stack1::stack1)" >>"$app/CMakeLists.txt"
    done
    cmake -S "$app" -B "$app/build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        >"$app/configure.txt" 2>&1 ||
        { cat "$app/configure.txt" >&2; fail "$app: the project does not configure"; }
    cmake --build "$app/build" >"$app/build.txt" 2>&1 ||
        { cat "$app/build.txt" >&2; fail "$tree's programs do not build on the pinned $pinned"; }
    while IFS=: read -r program expected; do
        got=$("$app/build/$program")
        [ "$got" = "$expected" ] || fail "$program printed '$got', not '$expected'"
    done <"$app/expected.txt"
    for entry in $names; do
        name=${entry%:*}
        "$app/build/$name" >"$app/$name.got" 2>"$app/$name.err" ||
            fail "the README's $name exited with status $? on the pinned $pinned"
        if ! cmp -s "$app/$name.txt" "$app/$name.got" || [ -s "$app/$name.err" ]; then
            diff "$app/$name.txt" "$app/$name.got" >&2 || true
            cat "$app/$name.err" >&2
            fail "the README's $name does not print what $tree's README shows"
        fi
    done
    echo "$tree: the README's programs ($(echo "$names" | sed 's/:[a-z]*//' | tr '\n' ' '| \
        sed 's/ $//')) and examples/consumer build on the pin and print what it shows"
}
programs "$work/pin" "$work/pin-app"

if [ "$state" = released ]; then
    shipped=$(git -C "$source" diff --name-only "$pinned" -- src cmake CMakeLists.txt)
    if [ -n "$shipped" ]; then
        echo "release $last is made (NEWS.md's newest heading), but what ships differs between" \
            "the pin, $pinned, and the checkout, in:" >&2
        echo "$shipped" | sed 's/^/  /' >&2
        fail "make the release again with these, or open the next one: '## x.y.z (unreleased)'"
    fi
    programs "$source" "$work/checkout-app"
fi
echo "README.md pins $pinned, release $last as NEWS.md records it (its newest heading: $state)"
