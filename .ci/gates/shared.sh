# about: the shared preset (clang, libstack1.so, valgrind): unit inline cxx program heap memcheck
# about: symbols harness abi
# needs: cmake make g++ gcc clang libgtest-dev valgrind
# tier: full
# shellcheck shell=bash

gate() { workflow shared; }
