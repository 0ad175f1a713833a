# about: the release preset (LTO, assertions off): unit inline cxx program heap symbols harness
# about: bench
# needs: cmake make g++ gcc libgtest-dev libbenchmark-dev libboost-dev
# tier: full
# shellcheck shell=bash

gate() { workflow release; }
