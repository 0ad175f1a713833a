# 64-bit ARM Linux, cross-built with clang and run under qemu-aarch64.
#   cmake --preset linux-aarch64   (or -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-aarch64.cmake)
set(STACK1_CROSS_ARCH aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross-linux.cmake)
