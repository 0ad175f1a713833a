# about: aarch64 Linux under qemu (linux-aarch64 preset): unit inline cxx program heap symbols
# about: harness
# needs: cmake make g++ gcc clang qemu-user googletest binutils-aarch64-linux-gnu
# needs: libc6-dev-arm64-cross libstdc++-12-dev-arm64-cross libgcc-12-dev-arm64-cross
# tier: full
# shellcheck shell=bash

gate() { cross_linux aarch64 "little endian"; }
