#!/usr/bin/env bash
# Builds the consumer against an installed stack1 as a user would, with CMake's find_package and
# with pkg-config, from C and from C++, then runs each program and checks what it prints.
#   examples/consumer/check.sh PREFIX [CC CXX] [lto]
set -euo pipefail
prefix=$(realpath "$1")
cc=${2:-cc}
cxx=${3:-c++}
lto=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() {
    local got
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

cmake -S "$here" -B "$work/cmake" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION="$ipo" >/dev/null
cmake --build "$work/cmake" >/dev/null
expect "$work/cmake/consumer_c" "c: 3 2 1"
expect "$work/cmake/consumer_c_inline" "c: 3 2 1"
expect "$work/cmake/consumer_cxx" "c++: 3 2 1"
expect "$work/cmake/consumer_stack" "c++ class: 3 2 1"

PKG_CONFIG_PATH=$(dirname "$(find "$prefix"/lib* -maxdepth 3 -name stack1.pc -print -quit)")
export PKG_CONFIG_PATH
read -r -a pc <<<"$(pkg-config --cflags --libs stack1)"
rpath="-Wl,-rpath,$(pkg-config --variable=libdir stack1)"  # for a shared build
"$cc" -O2 "${flto[@]}" -o "$work/pc_c" "$here/consumer.c" "${pc[@]}" "$rpath"
"$cc" -O2 "${flto[@]}" -DSTACK1_INLINE -o "$work/pc_c_inline" "$here/consumer.c" "${pc[@]}" \
    "$rpath"
"$cxx" -O2 "${flto[@]}" -o "$work/pc_cxx" "$here/consumer.cpp" "${pc[@]}" "$rpath"
"$cxx" -std=c++17 -O2 "${flto[@]}" -o "$work/pc_stack" "$here/consumer_stack.cpp" "${pc[@]}" \
    "$rpath"
expect "$work/pc_c" "c: 3 2 1"
expect "$work/pc_c_inline" "c: 3 2 1"
expect "$work/pc_cxx" "c++: 3 2 1"
expect "$work/pc_stack" "c++ class: 3 2 1"
echo "consumer ok: $cc/$cxx ${lto:-no-lto}, CMake and pkg-config, C (also inline), C++ and stack1::Stack"
