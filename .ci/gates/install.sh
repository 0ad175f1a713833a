# about: installs, the CMake package and pkg-config: static, shared, LTO, absolute folders, no PIE
# needs: cmake make g++ gcc clang binutils pkg-config man-db libgtest-dev libbenchmark-dev
# needs: libboost-dev git
# tier: full
# shellcheck shell=bash

# First the release build's CTest checks of the tree and of its install into the build tree
# (labels consumer, install, docs, git, portability, ci), built with Make, as the default gate runs
# them built with Ninja. Then installs the release build to a scratch prefix and builds the
# example consumer against it with gcc and clang, with and without LTO; runs docs/install.md's
# recipe and the README's pkg-config lines as written, with a home of their own, on a
# configuration that may not find GoogleTest or Google Benchmark, whose components must add up
# to its plain install, and docs/install.md's Debug install, whose library stops a caller that
# breaks a contract; then a shared build with the static library beside it, whose runtime and
# program components alone must give a program that starts, and whose callers get the kind they
# ask for, shared if none, and a shared build alone, whose callers that ask for the static
# library are refused; then builds with absolute folders, with a relative include folder of its
# own, and with a toolchain that does not build PIE.
gate() {
    local work=build/ci-install native compilers lto
    cmake --preset release >/dev/null
    cmake --build --preset release
    # The checks of the tree and of its install, which the default gate runs in a Ninja build,
    # here in a Make build: none may read what only one generator writes.
    ctest_run --test-dir build/release --output-on-failure \
        -L '^(consumer|install|docs|git|portability|ci)$'
    rm -rf "$work" && mkdir -p "$work"
    work=$(realpath "$work")
    native="$work/native.txt"
    build/release/src/driver_stack1 >"$native"

    cmake --install build/release --prefix "$work/static" >/dev/null
    "$work/static/bin/driver_stack1" >"$work/out.txt"
    same_bytes "installed static driver_stack1" "$native" "$work/out.txt"
    for compilers in "gcc g++" "clang clang++"; do
        for lto in "" lto; do
            # shellcheck disable=SC2086 # two words on purpose
            examples/consumer/check.sh "$work/static" $compilers $lto
        done
    done

    # The recipe as written (the bare gate runs it where nothing of the tests is installed).
    mkdir -p "$work/home/app"
    rm -rf build/install
    HOME="$work/home" run_doc_block docs/install.md install-recipe
    local plain="$work/home/.local"
    "$plain/bin/driver_stack1" >"$work/out.txt"
    same_bytes "driver_stack1 installed by the recipe" "$native" "$work/out.txt"
    cmake -DBUILD=build/install -DPREFIX="$work/recipe" -P tests/install/components.cmake
    # man finds the installed pages as docs/install.md says, by MANPATH, with the system's after.
    HOME="$work/home" run_doc_block docs/install.md man-prefix >"$work/man.txt"
    grep -q '^ *stack_try_pop - ' "$work/man.txt" ||
        { cat "$work/man.txt" >&2; gate_failed "man did not show the installed stack_try_pop(3)"; }
    cp examples/consumer/consumer.c "$work/home/app/app.c"
    HOME="$work/home" run_doc_block README.md pkg-config "$work/home/app"
    expect_output "c: 3 2 1" "$work/home/app/app"
    examples/consumer/check.sh "$plain" gcc g++

    # The Debug install as written: a caller that breaks a contract, built with NDEBUG itself,
    # stops at the library's assertion, which names the argument.
    rm -rf build/install-debug
    HOME="$work/home" run_doc_block docs/install.md install-debug
    local debug="$work/home/.local/stack1-debug" status=0
    gcc -DNDEBUG -I"$debug/include" -o "$work/misuse" tests/install/misuse.c \
        -L"$debug/lib" -lstack1
    "$work/misuse" 2>"$work/misuse.txt" || status=$?
    cat "$work/misuse.txt"
    library_assertions ON "$debug/lib/libstack1.a"
    ((status == 134))  # SIGABRT, from assert
    grep -qF "stack_try_pop(stack*, int32_t*): Assertion \`value != nullptr' failed." \
        "$work/misuse.txt"
    rm -rf build/install-debug

    # Both kinds side by side, as libstack1-dev installs them: a caller that asks for neither gets
    # the shared library, and one that asks for the static library gets it.
    cmake -S . -B "$work/build-shared" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DSTACK1_BUILD_BOTH_LIBRARIES=ON -DSTACK1_BUILD_TESTS=OFF -DSTACK1_WERROR=ON >/dev/null
    cmake --build "$work/build-shared" >/dev/null
    cmake -DBUILD="$work/build-shared" -DPREFIX="$work/shared-parts" \
        -P tests/install/components.cmake
    for component in stack1_runtime stack1_program; do
        cmake --install "$work/build-shared" --prefix "$work/runtime" --component "$component" \
            >/dev/null
    done
    "$work/runtime/bin/driver_stack1" >"$work/out.txt"
    same_bytes "driver_stack1 from the runtime and program components" "$native" "$work/out.txt"
    cmake --install "$work/build-shared" --prefix "$work/shared" >/dev/null
    "$work/shared/bin/driver_stack1" >"$work/out.txt"
    same_bytes "installed shared driver_stack1" "$native" "$work/out.txt"
    examples/consumer/check.sh "$work/shared" gcc g++ "" shared
    examples/consumer/check.sh "$work/shared" clang clang++ lto shared
    examples/consumer/check.sh "$work/shared" gcc g++ "" static

    # Absolute folders, as some distributions pass them: stack1.pc and the program's run path
    # must still lead to the installed files.
    local abs="$work/absolute" multiarch runpath
    multiarch=$(gcc -print-multiarch)
    cmake -S . -B "$work/build-absolute" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DSTACK1_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$abs" \
        -DCMAKE_INSTALL_LIBDIR="$abs/lib/$multiarch" \
        -DCMAKE_INSTALL_INCLUDEDIR="$abs/include/stack1" >/dev/null
    cmake --build "$work/build-absolute" >/dev/null
    cmake --install "$work/build-absolute" >/dev/null
    runpath=$(readelf -d "$abs/bin/driver_stack1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    if [[ "$runpath" != "\$ORIGIN/../lib/$multiarch" ]]; then
        echo "installed driver_stack1 has run path '$runpath'" >&2
        return 1
    fi
    "$abs/bin/driver_stack1" >"$work/out.txt"
    same_bytes "driver_stack1 installed with absolute folders" "$native" "$work/out.txt"
    examples/consumer/check.sh "$abs" gcc g++
    # That install holds the shared library alone: a caller that asks for the static one is
    # refused, with the reason.
    local out status=0
    out=$(cmake -S examples/consumer -B "$work/asks-static" -DCMAKE_PREFIX_PATH="$abs" \
        -Dstack1_SHARED_LIBS=OFF 2>&1) || status=$?
    if ((status == 0)) ||
        ! grep -q 'stack1_SHARED_LIBS=OFF asks for a library that is not installed' <<<"$out"; then
        echo "$out" >&2
        echo "asked for the static library, which is not installed, and not refused" >&2
        return 1
    fi

    # A relative include folder of its own: stack1.pc and the package must point into it.
    cmake -S . -B "$work/build-relative" -DCMAKE_BUILD_TYPE=Release -DSTACK1_BUILD_TESTS=OFF \
        -DCMAKE_INSTALL_INCLUDEDIR=include/stack1 >/dev/null
    cmake --build "$work/build-relative" >/dev/null
    cmake --install "$work/build-relative" --prefix "$work/relative" >/dev/null
    [[ -f "$work/relative/include/stack1/stack1.h" ]]
    examples/consumer/check.sh "$work/relative" gcc g++

    # Position-independent: the archive of a toolchain that does not build PIE links into a
    # caller's shared library.
    cmake -S . -B "$work/build-no-pie" -DCMAKE_BUILD_TYPE=Release -DSTACK1_BUILD_TESTS=OFF \
        -DSTACK1_BUILD_PROGRAM=OFF -DCMAKE_CXX_FLAGS=-fno-pie -DCMAKE_EXE_LINKER_FLAGS=-no-pie \
        >/dev/null
    cmake --build "$work/build-no-pie" >/dev/null
    gcc -fno-pie -c -fPIC -Isrc -o "$work/hidden_caller.o" tests/symbols/hidden_caller.c
    gcc -shared -o "$work/libcaller.so" "$work/hidden_caller.o" "$work/build-no-pie/src/libstack1.a"
    rm -rf "$work"
}
