# about: the shared library's ABI against abi/libstack1.so.1.abi, and debian/libstack1-1.symbols
# needs: cmake make g++ gcc abigail-tools binutils
# tier: full
# shellcheck shell=bash

# The ABI: the exported functions and the layout of the record. A debug build of the shared
# library is compared with the committed description of the released ABI: an incompatible
# change (a changed signature or layout, a removed function) fails; so does a compatible one (an
# added function) until the description and the Debian symbols file are brought up to date.
# The symbols file must list exactly the library's exports, under its SONAME (the check that
# CTest runs in a shared build, as Symbols.DebianSymbolsFileListsExactlyTheExports).
gate() {
    local work=build/ci-abi status=0
    rm -rf "$work"
    abi_build "$work"
    abidiff --no-show-locs abi/libstack1.so.1.abi \
        "$work/src/libstack1.so.1" >"$work/abidiff.txt" || status=$?
    if ((status != 0)); then
        cat "$work/abidiff.txt" >&2
        # abidiff's status says "changed" for a changed layout as for an added function; only
        # additions, with nothing removed or changed, are compatible.
        if ((status & 8)) || ! grep -qE '^Functions changes summary: 0 Removed, 0 Changed' \
            "$work/abidiff.txt" || ! grep -qE '^Variables changes summary: 0 Removed, 0 Changed' \
            "$work/abidiff.txt"; then
            echo "libstack1.so.1 breaks the released ABI (abidiff status $status)" >&2
        elif ((status & 4)); then
            echo "libstack1.so.1 changes the ABI compatibly: describe it anew with" >&2
            echo "  $(abi_describe_command "$work")" >&2
            echo "and list its new symbols in debian/libstack1-1.symbols" >&2
        fi
        return 1
    fi
    cmake -DLIBRARY="$work/src/libstack1.so.1" -DNM=nm -DOBJDUMP=objdump \
        -DSYMBOLS=debian/libstack1-1.symbols -P tests/symbols_file.cmake
    echo "ABI unchanged"
    rm -rf "$work"
}

# abi_build DIR: the shared library as the ABI description is made from (gcc, debug information,
# the source folder mapped away so that the description does not name it).
abi_build() {
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Debug -DBUILD_SHARED_LIBS=ON -DSTACK1_BUILD_TESTS=OFF \
        -DSTACK1_BUILD_PROGRAM=OFF -DSTACK1_INSTALL=OFF -DCMAKE_CXX_COMPILER=g++ \
        -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." >/dev/null
    cmake --build "$1" >/dev/null
}
abi_describe_command() {
    echo "abidw --no-corpus-path --no-show-locs --no-comp-dir-path $1/src/libstack1.so.1" \
        "> abi/libstack1.so.1.abi"
}
