#!/bin/sh
# cmake_block.sh DOC NAME SOURCE WORK CC [CMAKE_ARG...]: the CMake block named NAME in the page
# DOC, as a user pastes it into a project of one C program (examples/consumer/consumer.c, the
# target app), configured, built and run. A block that fetches stack1 with GIT_REPOSITORY is
# refused: it pins a release, which tests/docs/pin.sh builds, never this checkout.
set -eu
doc=$1 name=$2 source=$3 work=$4 cc=$5
shift 5
here=$(cd "$(dirname "$0")/.." && pwd)
block=$(sh "$here/docs/block.sh" "$doc" "$name")
[ -n "$block" ] || { echo "no block '$name' in $doc" >&2; exit 1; }
rm -rf "$work" && mkdir -p "$work/app"
if echo "$block" | grep -q GIT_REPOSITORY; then
    echo "the block '$name' in $doc fetches a pinned commit: tests/docs/pin.sh builds it" >&2
    exit 1
fi
cp "$source/examples/consumer/consumer.c" "$work/app/"
{
    echo "cmake_minimum_required(VERSION 3.25)"
    echo "project(app LANGUAGES C CXX)"
    echo "add_executable(app consumer.c)"
    echo "$block"
} >"$work/app/CMakeLists.txt"
cmake -S "$work/app" -B "$work/build" -DCMAKE_C_COMPILER="$cc" "$@" >"$work/configure.txt" ||
    { cat "$work/configure.txt" >&2; exit 1; }
cmake --build "$work/build" >/dev/null
got=$("$work/build/app")
[ "$got" = "c: 3 2 1" ] || { echo "app printed '$got'" >&2; exit 1; }
echo "the block '$name' of $(basename "$doc") builds a program that runs"
