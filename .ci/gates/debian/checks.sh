# shellcheck shell=bash
# shellcheck disable=SC2154 # work is the gate's own folder, a local of its gate function
# The debian gate's checks of the packages it built: fields, symbol versions, lintian,
# autopkgtest and the debug information. Sourced by .ci/gates/debian.sh.

# debian_fields FOLDER VERSION: Multi-Arch as each package says, the -dbgsym packages, a
# stack1.pc that names /usr as it is, and a program that depends on libstack1-1 from 1.1.0 on:
# it calls only functions that 1.1.0 had, and the symbols file dates each function.
debian_fields() {
    local package want got
    for package in libstack1-1:same libstack1-dev:same stack1:foreign; do
        want=${package#*:} package=${package%:*}
        got=$(dpkg-deb -f "$1/${package}_$2_amd64.deb" Multi-Arch)
        if [[ "$got" != "$want" ]]; then
            echo "$package is Multi-Arch: '$got', not $want" >&2
            return 1
        fi
    done
    ls "$1"/libstack1-1-dbgsym_*_amd64.deb "$1"/stack1-dbgsym_*_amd64.deb
    dpkg-deb --fsys-tarfile "$1/libstack1-dev_$2_amd64.deb" |
        tar -xO --wildcards './usr/lib/*/pkgconfig/stack1.pc' >"$1/stack1.pc"
    grep -qx 'prefix=/usr' "$1/stack1.pc"
    grep -qxF "includedir=\${prefix}/include" "$1/stack1.pc"
    got=$(dpkg-deb -f "$1/stack1_$2_amd64.deb" Depends)
    if [[ "$got" != *"libstack1-1 (>= 1.1.0)"* ]]; then
        echo "stack1 depends on '$got', not on libstack1-1 (>= 1.1.0)" >&2
        return 1
    fi
    echo "Multi-Arch: libstack1-1 same, libstack1-dev same, stack1 foreign; stack1.pc: prefix=/usr;"
    echo "stack1 depends on libstack1-1 (>= 1.1.0)"
}

# debian_snapshot_symbols FOLDER VERSION COMING ARCH: between releases the packages keep the last
# release's version, VERSION, and dpkg-gensymbols dates a function that the symbols file gives
# the coming release, COMING, at VERSION instead, the package's own. The packaged symbols file
# of ARCH must date exactly those functions at VERSION: lintian's tag for a symbol at the
# package's version is then expected of them, and the gate suppresses it.
debian_snapshot_symbols() {
    local packaged coming
    packaged=$(dpkg-deb -I "$1/libstack1-1_$2_$4.deb" symbols |
        awk -v at="$2" '$1 ~ /@Base$/ && $2 == at { print $1 }' | sort)
    coming=$(awk -v at="$3" '$1 ~ /@Base$/ && $2 == at { print $1 }' debian/libstack1-1.symbols |
        sort)
    if [[ "$packaged" != "$coming" ]]; then
        echo "libstack1-1 ($4) dates at its own version, $2: ${packaged:-none};" \
            "debian/libstack1-1.symbols dates at the coming $3: ${coming:-none}" >&2
        return 1
    fi
    echo "between releases: libstack1-1 ($4) dates ${coming:-no function} at $2, for $3"
}

# debian_no_assertions FOLDER VERSION ARCH: the libraries of libstack1-1 and libstack1-dev for
# ARCH hold no assertion: debian/rules builds them with NDEBUG, so that a packaged library never
# aborts a caller that the previous package let through.
debian_no_assertions() {
    local dir="$work/assertions-$3" package
    rm -rf "$dir" && mkdir -p "$dir"
    for package in libstack1-1 libstack1-dev; do
        dpkg-deb -x "$1/${package}_$2_$3.deb" "$dir"
    done
    local libraries
    libraries=$(find "$dir/usr/lib" \( -name 'libstack1.so.1.*' -o -name libstack1.a \) -type f)
    some "libraries in libstack1-1 and libstack1-dev ($3)" "$libraries"
    mapfile -t libraries <<<"$libraries"
    library_assertions OFF "${libraries[@]}"
    rm -rf "$dir"
}

# debian_tests_ran LOG HELD: the package build whose output is LOG ran, and passed, exactly the
# tests listed in HELD (what its build tree holds, less the source tree's own checks), so that a
# test run narrowed in debian/rules, by label or by name, fails here.
debian_tests_ran() {
    local held ran
    held=$(sed -nE 's/^ *Test +#[0-9]+: (.*)$/\1/p' "$2" | sort)
    ran=$(sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: (.*[^ ]) \.+ +Passed .*/\1/p' "$1" | sort)
    some "tests held by the package's build tree ($2)" "$held"
    if [[ "$ran" != "$held" ]]; then
        echo "the package build ran $(awk NF <<<"$ran" | wc -l) tests; of the" \
            "$(wc -l <<<"$held") that its build tree holds, it did not run:" >&2
        comm -23 <(echo "$held") <(echo "$ran") | sed -n '1,20p' >&2
        echo "and it ran, of tests not held:" >&2
        comm -13 <(echo "$held") <(echo "$ran") | sed -n '1,20p' >&2
        return 1
    fi
    echo "the package build ran the $(wc -l <<<"$held") tests that its build tree holds"
}

# debian_symbol_versions SYMBOLS COMING: each symbol in the symbols file SYMBOLS is at a version
# from the first release with libstack1.so.1 to COMING, the release being made (between releases
# a function added meanwhile is dated by the coming one, above the version being packaged).
# dpkg-gensymbols checks the names only, and a version too low gives callers' packages a
# dependency that an older package cannot meet.
debian_symbol_versions() {
    local symbol at wrong="" first=1.1.0  # the first release with libstack1.so.1
    while read -r symbol at; do
        if dpkg --compare-versions "$at" lt "$first" || dpkg --compare-versions "$at" gt "$2"; then
            wrong+="$symbol $at"$'\n'
        fi
    done < <(awk '/^ [^ ]+@Base / { print $1, $2 }' "$1")
    if [[ -n "$wrong" ]]; then
        echo "symbols at versions outside $first to $2 in $1:" >&2
        echo -n "$wrong" >&2
        return 1
    fi
}

# debian_autopkgtest CHANGES: debian/tests against the packages of CHANGES, in a fresh minimal
# root; its status is 2 when a test was skipped and 8 when there was none.
debian_autopkgtest() {
    local status=0 root="$work/roots/autopkgtest"
    debian_unpack "$work/minbase-amd64.tar" autopkgtest
    debian_mounted "$root" autopkgtest --output-dir "$work/autopkgtest" "$1" -- chroot "$root" \
        >"$work/autopkgtest.log" 2>&1 || status=$?
    if ((status != 0)); then
        tail -n 40 "$work/autopkgtest.log" >&2
        echo "autopkgtest failed (status $status); its log: $work/autopkgtest.log" >&2
        return 1
    fi
    cat "$work/autopkgtest/summary"
    rm -rf "$root"
}

# debian_lintian CHANGES...: lintian reports nothing that is not overridden, at every level but
# the experimental one (--info explains the tags; --display-info shows the I: ones).
debian_lintian() {
    local report status=0
    report=$(lintian --pedantic --info --display-info --fail-on error,warning,info,pedantic "$@") ||
        status=$?
    if ((status != 0)) || [[ -n "$report" ]]; then
        echo "$report" >&2
        echo "lintian reported the above (status $status)" >&2
        return 1
    fi
    echo "lintian --pedantic --info --display-info: nothing to report on ${*##*/}"
}

# debian_debug_info WORK: gdb, reading libstack1.so.1 as libstack1-1 installs it, finds its line
# table through the build ID in libstack1-1-dbgsym.
debian_debug_info() {
    local dir="$1/dbg" lib found
    mkdir -p "$dir"
    dpkg-deb -x "$1"/out/libstack1-1_*_amd64.deb "$dir"
    dpkg-deb -x "$1"/out/libstack1-1-dbgsym_*_amd64.deb "$dir"
    lib=$(find "$dir/usr/lib" -name 'libstack1.so.1.*' -type f)
    some "libstack1.so.1 in libstack1-1" "$lib"
    if readelf -S "$lib" | grep -q '\.debug_info'; then
        echo "libstack1-1 ships its debug information" >&2
        return 1
    fi
    found=$(gdb -nx -batch -ex "set debug-file-directory $dir/usr/lib/debug" -ex "file $lib" \
        -ex 'info line stack_create' 2>&1)
    echo "gdb: $found"
    [[ "$found" == *'Line '*' of "./src/stack1.cpp" starts at address'* ]]
}
