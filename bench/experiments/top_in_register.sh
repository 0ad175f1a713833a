#!/usr/bin/env bash
# Compiles top_in_register.cpp with g++ and clang++ at -O2 and -O3 and prints, for each shape,
# the loads and the stores of `top` (offset 0xc of the record) inside its loop: the instructions
# from the target of the loop's last backward branch to that branch.
#   bench/experiments/top_in_register.sh
set -euo pipefail
here=$(dirname "$0")
object=$(mktemp)
trap 'rm -f "$object"' EXIT
for compiler in g++ clang++; do
    for level in -O2 -O3; do
        "$compiler" -std=c++17 "$level" -c "$here/top_in_register.cpp" -o "$object"
        for shape in aliasing_every_path_stores aliasing_checked struct_every_path_stores \
            struct_checked; do
            objdump -d --no-show-raw-insn "$object" | awk -v f="$shape" -v c="$compiler" \
                -v o="$level" -f "$here/loop_accesses.awk"
        done
    done
done
