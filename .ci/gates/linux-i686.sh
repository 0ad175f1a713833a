# about: 32-bit Linux (linux-i686 preset): unit inline cxx program heap memcheck symbols harness
# needs: cmake make g++ gcc g++-multilib libgtest-dev:i386 libc6-dbg:i386 valgrind
# tier: full
# shellcheck shell=bash

# The whole suite as 32-bit Linux; then a 32-bit caller must refuse, when it configures, the
# CMake package of a 64-bit install, rather than fail when it links.
gate() {
    local work=build/ci-linux-i686 status=0 configured
    workflow linux-i686
    rm -rf "$work"
    cmake -S . -B "$work/build64" -DSTACK1_BUILD_TESTS=OFF -DSTACK1_BUILD_PROGRAM=OFF >/dev/null
    cmake --build "$work/build64" >/dev/null
    cmake --install "$work/build64" --prefix "$work/prefix64" >/dev/null
    configured=$(cmake -S examples/consumer -B "$work/consumer32" \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/linux-i686.cmake" \
        -DCMAKE_PREFIX_PATH="$PWD/$work/prefix64" 2>&1) || status=$?
    if ((status == 0)) || ! grep -q '(64bit)' <<<"$configured"; then
        echo "a 32-bit caller took the 64-bit package:" >&2
        tail -n 20 <<<"$configured" >&2
        return 1
    fi
    echo "a 32-bit caller refuses the 64-bit package at configure time"
    rm -rf "$work"
}
