#!/usr/bin/env bash
# Builds the consumer against an installed stack1 as a user would, with CMake's find_package and
# with pkg-config, from C99 (also inline) and from C++17, then runs each program and checks what
# it prints: every value its stack holds, top first, read without a pop (each program then pops
# them and fails if the stack changed).
#   examples/consumer/check.sh PREFIX [CC CXX] [lto] [static|shared]
# With `static`, where both libraries are installed, it asks for the static one
# (stack1_SHARED_LIBS=OFF, pkg-config --static with a static link) and checks that none of the
# programs needs libstack1.so; with `shared`, it takes the defaults and checks that every
# program needs libstack1.so.
set -euo pipefail
prefix=$(realpath "$1")
cc=${2:-cc}
cxx=${3:-c++}
lto=${4:-}
link=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() {
    local got
    linked_as_asked "$1"
    got=$("$1")
    if [[ "$got" != "$2" ]]; then
        echo "$1 printed '$got', expected '$2'" >&2
        exit 1
    fi
}

ipo=OFF flto=()
if [[ "$lto" == lto ]]; then
    ipo=ON flto=(-flto)
fi
kind=() pc_static=() static_link=()
if [[ "$link" == static ]]; then
    kind=(-Dstack1_SHARED_LIBS=OFF) pc_static=(--static) static_link=(-static)
fi

# A program linked to the static library needs no libstack1.so at run time; one linked to the
# shared library does.
linked_as_asked() {
    local needed
    needed=$(readelf -d "$1")
    if [[ "$link" == static && "$needed" == *libstack1.so* ]]; then
        echo "$1 needs libstack1.so, though the static library was asked for" >&2
        exit 1
    fi
    if [[ "$link" == shared && "$needed" != *libstack1.so* ]]; then
        echo "$1 does not need libstack1.so, though the shared library is the default" >&2
        exit 1
    fi
}

cmake -S "$here" -B "$work/cmake" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION="$ipo" "${kind[@]}" >/dev/null
cmake --build "$work/cmake" >/dev/null
expect "$work/cmake/consumer_c" "c: 3 2 1"
expect "$work/cmake/consumer_c_inline" "c: 3 2 1"
expect "$work/cmake/consumer_cxx" "c++: 3 2 1"
expect "$work/cmake/consumer_stack" "c++ class: 3 2 1"

PKG_CONFIG_PATH=$(dirname "$(find "$prefix"/lib* -maxdepth 3 -name stack1.pc -print -quit)")
export PKG_CONFIG_PATH
read -r -a pc <<<"$(pkg-config "${pc_static[@]}" --cflags --libs stack1)"
rpath="-Wl,-rpath,$(pkg-config --variable=libdir stack1)"  # for a shared build
flags=(-O2 "${flto[@]}" "${static_link[@]}")
"$cc" -std=c99 "${flags[@]}" -o "$work/pc_c" "$here/consumer.c" "${pc[@]}" "$rpath"
"$cc" -std=c99 "${flags[@]}" -DSTACK1_INLINE -o "$work/pc_c_inline" "$here/consumer.c" "${pc[@]}" \
    "$rpath"
"$cxx" "${flags[@]}" -o "$work/pc_cxx" "$here/consumer.cpp" "${pc[@]}" "$rpath"
"$cxx" -std=c++17 "${flags[@]}" -o "$work/pc_stack" "$here/consumer_stack.cpp" "${pc[@]}" "$rpath"
expect "$work/pc_c" "c: 3 2 1"
expect "$work/pc_c_inline" "c: 3 2 1"
expect "$work/pc_cxx" "c++: 3 2 1"
expect "$work/pc_stack" "c++ class: 3 2 1"
echo "consumer ok: $cc/$cxx ${lto:-no-lto} ${link:-default} link, CMake and pkg-config," \
    "C (also inline), C++ and stack1::Stack"
