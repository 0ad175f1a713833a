# Shared part of the clang cross builds for Linux: set STACK1_CROSS_ARCH (the GNU triple's first
# word) and include this file. It needs clang, Debian's cross binutils (binutils-<arch>-linux-gnu)
# and cross libraries (libc6-dev-<debarch>-cross, libstdc++-12-dev-<debarch>-cross), which
# coexist with g++-multilib where the gcc cross compilers do not; ctest runs the binaries under
# qemu-user. GoogleTest is built from source (STACK1_GTEST_SOURCE_DIR).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${STACK1_CROSS_ARCH})
set(stack1_triple ${STACK1_CROSS_ARCH}-linux-gnu)
set(CMAKE_LIBRARY_ARCHITECTURE ${stack1_triple})

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${stack1_triple})
set(CMAKE_CXX_COMPILER_TARGET ${stack1_triple})
foreach(tool AR RANLIB NM OBJDUMP READELF STRIP)
    string(TOLOWER ${tool} tool_name)
    find_program(CMAKE_${tool} ${stack1_triple}-${tool_name} REQUIRED)
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${stack1_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The target's own dynamic loader and libraries come from the cross library folder.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${STACK1_CROSS_ARCH} -L /usr/${stack1_triple})
