# 64-bit big-endian IBM Z Linux, cross-built with clang and run under qemu-s390x.
#   cmake --preset linux-s390x   (or -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-s390x.cmake)
set(STACK1_CROSS_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross-linux.cmake)
