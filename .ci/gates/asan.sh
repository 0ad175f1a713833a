# about: the asan preset (clang, ASan+UBSan+LSan): unit inline cxx program heap symbols harness fuzz
# about: bench
# needs: cmake make g++ gcc clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libboost-dev
# tier: quick
# shellcheck shell=bash

gate() { workflow asan; }
