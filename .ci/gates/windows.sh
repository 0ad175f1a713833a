# about: 32-bit Windows under wine: the suite, the program byte-exact, the DLL and its callers
# needs: cmake make g++ gcc g++-mingw-w64-i686 wine wine32 googletest pkg-config binutils
# tier: full
# shellcheck shell=bash

# wine-run.sh hands exit statuses back. The static build of the windows-i686 preset: the
# program needs only system DLLs, its output is tests/program/transcript.txt with CRLF line ends,
# and the suite passes (unit inline cxx program heap harness). Then a DLL build, installed: the DLL
# needs only system DLLs and exports the API alone; the installed program and the C and C++
# callers found through find_package and pkg-config run against it.
gate() {
    local work=build/ci-windows exe=build/windows-i686/src/driver_stack1.exe
    local prefix objdump=i686-w64-mingw32-objdump
    local run=(cmake/toolchains/wine-run.sh)
    export WINEPREFIX="$PWD/build/windows-i686/wineprefix"
    trap 'wineserver -k 2>/dev/null || true' EXIT  # else wine lingers for a minute
    rm -rf "$work" && mkdir -p "$work"
    work=$(realpath "$work") && prefix="$work/dll"
    sed 's/$/\r/' tests/program/transcript.txt >"$work/expected.txt"

    workflow windows-i686
    exits_three "${run[@]}" build/windows-i686/tests/exit_three.exe
    windows_needs_only_system_dlls "$exe"
    "${run[@]}" "$exe" >"$work/out.txt" </dev/null
    same_bytes "the transcript under wine" "$work/expected.txt" "$work/out.txt"

    cmake -S . -B "$work/build-dll" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-w64-mingw32.cmake \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DSTACK1_BUILD_TESTS=OFF \
        -DSTACK1_WERROR=ON >/dev/null
    cmake --build "$work/build-dll" >/dev/null
    cmake --install "$work/build-dll" --prefix "$prefix" >/dev/null
    cmake -DLIBRARY="$prefix/bin/libstack1.dll" -DOBJDUMP="$objdump" -DHEADER=src/stack1.h \
        -DEXPORTS=api -DCHECK_NEEDED=ON -P tests/symbols/symbols.cmake
    "${run[@]}" "$prefix/bin/driver_stack1.exe" >"$work/out.txt" </dev/null
    same_bytes "the installed program over the DLL" "$work/expected.txt" "$work/out.txt"
    local component
    for component in stack1_runtime stack1_program; do
        cmake --install "$work/build-dll" --prefix "$work/runtime" --component "$component" \
            >/dev/null
    done
    "${run[@]}" "$work/runtime/bin/driver_stack1.exe" >"$work/out.txt" </dev/null
    same_bytes "the program from the runtime and program components" "$work/expected.txt" \
        "$work/out.txt"

    local consumer="$work/consumer" pc exe_name
    cmake -S examples/consumer -B "$consumer" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/i686-w64-mingw32.cmake" \
        -Dstack1_DIR="$prefix/lib/cmake/stack1" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    cmake --build "$consumer" >/dev/null
    grep -q -- '-DSTACK1_SHARED' "$consumer/compile_commands.json"
    read -r -a pc <<<"$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs stack1)"
    [[ " ${pc[*]} " == *" -DSTACK1_SHARED "* ]]
    i686-w64-mingw32-gcc-posix -O2 -o "$consumer/pc_c.exe" examples/consumer/consumer.c "${pc[@]}"
    for exe_name in consumer_c consumer_c_inline consumer_cxx consumer_stack pc_c; do
        windows_needs_only_system_dlls "$consumer/$exe_name.exe"
    done
    export WINEPATH="Z:$prefix/bin"
    expect_output "c: 3 2 1" "${run[@]}" "$consumer/consumer_c.exe"
    expect_output "c: 3 2 1" "${run[@]}" "$consumer/consumer_c_inline.exe"
    expect_output "c++: 3 2 1" "${run[@]}" "$consumer/consumer_cxx.exe"
    expect_output "c++ class: 3 2 1" "${run[@]}" "$consumer/consumer_stack.exe"
    expect_output "c: 3 2 1" "${run[@]}" "$consumer/pc_c.exe"
    rm -rf "$work"
}

# windows_needs_only_system_dlls FILE: FILE is a PE image, and what it imports, besides
# libstack1.dll, Windows ships.
windows_needs_only_system_dlls() {
    local dump imports bad
    [[ -f "$1" ]] || { echo "$1: no such file" >&2; return 1; }
    dump=$(i686-w64-mingw32-objdump -p "$1")
    grep -q 'file format pei-i386' <<<"$dump"
    imports=$(grep 'DLL Name:' <<<"$dump")
    grep -qi 'DLL Name: kernel32\.dll' <<<"$imports"
    bad=$(grep -viE 'DLL Name: (kernel32|msvcrt|libstack1)\.dll' <<<"$imports" || true)
    if [[ -n "$bad" ]]; then
        echo "$1 needs a DLL that Windows does not ship: $bad" >&2
        return 1
    fi
}
