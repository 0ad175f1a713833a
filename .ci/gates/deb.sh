# about: the three Debian packages: reproducible, lintian, dpkg -i, consumers, man, dpkg -P
# needs: cmake make g++ gcc clang libgtest-dev binutils pkg-config dpkg-dev file lintian man-db
# tier: full
# shellcheck shell=bash

# Builds the three packages with docs/install.md's lines as written, and again in another folder
# a second later, and compares their bytes; lints them; checks the hardening and the archive;
# installs them as docs/install.md says, builds the consumers against /usr with the shared and
# the static library, runs them and the program, reads the manual pages, has dpkg-shlibdeps
# derive a consumer's dependency, and purges the packages as docs/install.md says, leaving
# nothing behind. The purge runs when a step in between fails too.
gate() {
    local work=build/ci-deb debs deb pages
    rm -rf build/deb
    run_doc_block docs/install.md deb-build
    rm -rf "$work" && mkdir -p "$work"
    sleep 1  # a second build a second later: nothing may depend on the time
    cmake --preset deb -B "$work/again" >/dev/null
    cmake --build "$work/again" >/dev/null
    (cd "$work/again" && cpack -G DEB >/dev/null)
    mapfile -t debs < <(ls build/deb/*.deb)
    ((${#debs[@]} == 3)) || { echo "expected 3 packages, got: ${debs[*]}" >&2; return 1; }
    for deb in "${debs[@]}"; do
        same_bytes "$deb, built again in $work/again" "$deb" "$work/again/$(basename "$deb")"
    done
    echo "reproducible: ${debs[*]##*/}"
    lintian --pedantic --fail-on error,warning "${debs[@]}"

    # Hardened (dpkg-buildflags): bound at start-up, fortified; no LTO bytecode in the archive.
    dpkg-deb -x build/deb/stack1_*.deb "$work/program"
    readelf -d "$work/program/usr/bin/driver_stack1" | grep -qE 'BIND_NOW|FLAGS.*NOW'
    nm -D "$work/program/usr/bin/driver_stack1" | grep -q '__printf_chk'
    dpkg-deb -x build/deb/libstack1-dev_*.deb "$work/dev"
    if readelf -S "$work"/dev/usr/lib/*/libstack1.a | grep -q 'gnu.lto'; then
        echo "the packaged libstack1.a carries LTO bytecode" >&2
        return 1
    fi

    build/deb/src/driver_stack1 >"$work/native.txt"
    for deb in "${debs[@]}"; do deb_new_paths "$deb"; done >"$work/new-paths.txt"
    some "new paths in the packages (are they installed already?)" "$(cat "$work/new-paths.txt")"
    trap 'deb_remove || echo "== removing the packages failed too" >&2' EXIT
    run_doc_block docs/install.md deb-install
    examples/consumer/check.sh /usr gcc g++ "" shared
    examples/consumer/check.sh /usr clang clang++ lto shared
    examples/consumer/check.sh /usr gcc g++ "" static
    examples/consumer/check.sh /usr clang clang++ lto static
    [[ "$(command -v driver_stack1)" == /usr/bin/driver_stack1 ]]
    driver_stack1 >"$work/out.txt"
    same_bytes "the installed driver_stack1" "$work/native.txt" "$work/out.txt"
    pages=$(dpkg -L libstack1-dev stack1 | sed -n 's|^/usr/share/man/man[13]/\(.*\)\.[13]\.gz$|\1|p')
    some "manual pages" "$pages"
    mapfile -t pages <<<"$pages"
    deb_man driver_stack1 stack1 "${pages[@]}"
    run_doc_block docs/install.md deb-man >"$work/man.txt"
    grep -q 'stack_try_push, stack_try_pop, stack_peek' "$work/man.txt"
    deb_shlibdeps
    trap - EXIT
    deb_remove
}

# The paths a package would create: those in it that do not exist yet.
deb_new_paths() {
    local path listing
    listing=$(dpkg-deb --fsys-tarfile "$1" | tar -t)
    some "files in $1" "$listing"
    sed 's|^\./|/|; s|/$||' <<<"$listing" | grep -v '^/*$' | while read -r path; do
        [[ -e "$path" ]] || echo "$path"
    done
}

# Purges the packages and checks that nothing they installed is left, and that dpkg no longer
# knows them (a package removed but not purged stays in state rc).
deb_remove() {
    local left path known
    run_doc_block docs/install.md deb-remove
    known=$(dpkg-query -W -f='${binary:Package} ${db:Status-Abbrev}\n' stack1 libstack1-dev \
        libstack1-1 2>/dev/null | awk '$2 != "un"' || true)
    if [[ -n "$known" ]]; then
        echo "dpkg still knows the packages after their removal:" >&2
        echo "$known" >&2
        return 1
    fi
    left=$(while read -r path; do
        [[ ! -e "$path" ]] || echo "$path"
    done <build/ci-deb/new-paths.txt)
    if [[ -n "$left" ]]; then
        echo "left behind after dpkg -P:" >&2
        echo "$left" >&2
        return 1
    fi
}

# deb_man NAME...: man finds each page, and formats it without a warning.
deb_man() {
    local name warnings
    for name in "$@"; do
        warnings=$(man --warnings -E UTF-8 -Tutf8 -Z "$name" 2>&1 >/dev/null)
        if [[ -n "$warnings" ]]; then
            echo "man $name: $warnings" >&2
            return 1
        fi
    done
}

# dpkg-shlibdeps turns a consumer built against /usr into a dependency on libstack1-1, at the
# version of the newest symbol it uses (1.0.0 for the eleven stack functions).
deb_shlibdeps() {
    local work=build/ci-deb/shlibdeps depends
    mkdir -p "$work/debian"
    printf 'Source: consumer\n\nPackage: consumer\nArchitecture: any\n' >"$work/debian/control"
    gcc -O2 -o "$work/consumer" examples/consumer/consumer.c -lstack1
    depends=$(cd "$work" && dpkg-shlibdeps -O consumer)
    echo "dpkg-shlibdeps: $depends"
    [[ "$depends" == *"libstack1-1 (>= 1.0.0)"* ]]
}
