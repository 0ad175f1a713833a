# about: s390x Linux under qemu (linux-s390x preset): unit inline cxx program heap symbols harness
# needs: cmake make g++ gcc clang qemu-user googletest binutils-s390x-linux-gnu
# needs: libc6-dev-s390x-cross libstdc++-12-dev-s390x-cross libgcc-12-dev-s390x-cross
# tier: full
# shellcheck shell=bash

gate() { cross_linux s390x "big endian"; }
