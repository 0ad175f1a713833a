# about: the Debian source package in fresh Debian 12 roots: builds, lintian, autopkgtest, installs
# needs: git xz-utils mmdebstrap arch-test util-linux dpkg-dev lintian autopkgtest
# needs: binutils gdb
# tier: full
# shellcheck shell=bash
#
# From this checkout (its uncommitted changes to tracked files included), debian/orig-tarball.sh
# makes the upstream tarball, and then everything happens in roots made by mmdebstrap from
# Debian's registry, each unpacked fresh from a tarball made once per run:
#   - first, every symbol in debian/libstack1-1.symbols is at a version from 1.1.0 on;
#   - a build root (build-essential and nothing else) builds the source package, unpacks it
#     elsewhere and builds it from there: the Build-Depends must be complete, and the test suite
#     runs (its log is kept);
#   - a second such root builds it in another folder with the nocheck profile, without the test
#     libraries, and the binary packages must be the same bytes as the first build's;
#   - an i386 build root builds the i386 packages, running the test suite there too;
#   - libstack1-1 and libstack1-dev are Multi-Arch: same, stack1 foreign; -dbgsym packages exist;
#     stack1.pc names /usr as it is;
#   - lintian --pedantic --info --display-info on the .changes reports nothing;
#   - an install root: libstack1-dev alone is refused until libstack1-1 is there; a consumer
#     built against the packages gets libstack1-1 (>= 1.1.0) from dpkg-shlibdeps; purge leaves
#     nothing behind; the amd64 and i386 libstack1-1 and libstack1-dev install side by side;
#   - autopkgtest runs debian/tests (the consumers, the program, the manual pages) against the
#     .changes in a fresh minimal root, none skipped;
#   - gdb finds the debug information of libstack1.so.1 in libstack1-1-dbgsym.

debian_suite=bookworm
debian_mirror="deb http://deb.debian.org/debian bookworm main"

gate() {
    local work=build/ci-debian tree version upstream jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
    rm -rf "$work" && mkdir -p "$work"/{src,apt/partial,out,nocheck,i386}
    work=$(realpath "$work")
    # A commit of the checkout as it stands (none when it is clean), under a name of its own
    # where git has none.
    tree=$(git -c user.name=ci -c user.email=ci@localhost stash create)
    tree=${tree:-HEAD}
    version=$(git show "$tree:debian/changelog" | dpkg-parsechangelog -l - -S Version)
    upstream=${version%-*}
    git show "$tree:debian/libstack1-1.symbols" >"$work/symbols"
    debian_symbol_versions "$work/symbols" "$upstream"

    # The roots, made once per run and in parallel: a build root for each architecture, and a
    # minimal one for the autopkgtests, which must name everything they need.
    local pids=() pid
    debian_root_tarball buildd amd64 "$work/buildd-amd64.tar" & pids+=($!)
    debian_root_tarball buildd i386 "$work/buildd-i386.tar" & pids+=($!)
    debian_root_tarball minbase amd64 "$work/minbase-amd64.tar" & pids+=($!)
    debian/orig-tarball.sh "$tree" "$work/src" >/dev/null
    tar -xf "$work/src/stack1_$upstream.orig.tar.xz" -C "$work/src"
    git archive "$tree" debian | tar -x -C "$work/src/stack1-$upstream"
    for pid in "${pids[@]}"; do wait "$pid"; done

    echo "== build in a fresh root, from the source package"
    debian_in_root "$work/buildd-amd64.tar" build "$work/src" "$work/out" \
        debian_build_script "" "$jobs"
    grep -E '^100% tests passed' "$work/out/build.log"
    echo "== build again elsewhere with the nocheck profile"
    debian_in_root "$work/buildd-amd64.tar" nocheck "$work/src" "$work/nocheck" \
        debian_build_script nocheck "$jobs"
    if grep -E 'libgtest|googletest' "$work/nocheck/nocheck.log"; then
        echo "the nocheck build installed the test libraries" >&2
        return 1
    fi
    local deb debs
    debs=$(cd "$work/out" && ls ./*.deb)
    some "binary packages" "$debs"
    for deb in $debs; do
        same_bytes "$deb of the nocheck build" "$work/out/$deb" "$work/nocheck/$deb"
    done
    echo "reproducible: $(echo "$debs" | wc -l) packages, the same bytes from two builds"
    echo "== i386 build"
    debian_in_root "$work/buildd-i386.tar" i386 "$work/src" "$work/i386" \
        debian_build_script "" "$jobs"
    grep -E '^100% tests passed' "$work/i386/i386.log"

    debian_fields "$work/out" "$version"
    echo "== lintian"
    debian_lintian "$work/out/stack1_${version}_amd64.changes" \
        "$work/i386/stack1_${version}_i386.changes"
    echo "== install tests"
    mkdir "$work/install"
    cp "$work"/out/*.deb "$work"/i386/*_i386.deb examples/consumer/consumer.c "$work/install/"
    debian_in_root "$work/buildd-amd64.tar" install "$work/install" "$work/install" \
        debian_install_script "$version"
    grep -E '^ libstack1-dev:amd64 depends on|^dpkg-shlibdeps: shlibs|^purge:|:i386 .* installed$' \
        "$work/install/install.log"
    echo "== autopkgtest"
    debian_autopkgtest "$work/out/stack1_${version}_amd64.changes"
    debian_debug_info "$work"
    rm -rf "$work"
}

# debian_root_tarball VARIANT ARCH TARBALL: a Debian 12 root of mmdebstrap's VARIANT, with the
# registry's package lists, as a tarball.
debian_root_tarball() {
    mmdebstrap --variant="$1" --architectures="$2" --quiet --skip=cleanup/apt/lists \
        "$debian_suite" "$3" "$debian_mirror"
}

# debian_unpack TARBALL NAME: a fresh root from TARBALL at $work/roots/NAME, which can reach the
# registry.
debian_unpack() {
    local root="$work/roots/$2"
    rm -rf "$root" && mkdir -p "$root"
    tar -xf "$1" -C "$root"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

# debian_mounted ROOT COMMAND...: runs COMMAND on this host in a mount namespace of its own, in
# which ROOT has /proc, /dev and the run's package cache mounted; the mounts go with it.
debian_mounted() {
    # shellcheck disable=SC2016 # expanded by the shell in the namespace
    unshare --mount --propagation private -- /bin/sh -ec '
        root=$1 cache=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --bind "$cache" "$root/var/cache/apt/archives"
        exec "$@"' sh "$1" "$work/apt" "${@:2}"
}

# debian_in_root TARBALL NAME IN OUT SCRIPT ARG...: in a fresh root from TARBALL, with the folder
# IN copied to /in, runs the shell function SCRIPT as root with the ARGs, then copies /out to the
# folder OUT and the output to OUT/NAME.log.
debian_in_root() {
    local root="$work/roots/$2" status=0
    debian_unpack "$1" "$2"
    cp -a "$3" "$root/in"
    mkdir -p "$root/out"
    echo 'set -euo pipefail' >"$root/script.sh"
    declare -f "$5" >>"$root/script.sh"
    echo "$5 \"\$@\"" >>"$root/script.sh"
    debian_mounted "$root" chroot "$root" /usr/bin/env -i HOME=/root \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        /bin/bash /script.sh "${@:6}" </dev/null >"$root/log.txt" 2>&1 || status=$?
    cp -a "$root/out/." "$4/"
    cp "$root/log.txt" "$4/$2.log"
    if ((status != 0)); then
        tail -n 40 "$root/log.txt" >&2
        echo "the $2 root failed (status $status); its log: $4/$2.log" >&2
        return 1
    fi
    rm -rf "$root"
}

# debian_build_script PROFILE JOBS, run in a build root with the build profile given (or none)
# and as many parallel jobs: builds the source package from /in, unpacks it into a folder of
# another name and builds the source and binary packages there as a user who is not root, after
# installing the Build-Depends that the profile asks for.
debian_build_script() {
    local profile=() options="parallel=$2"
    if [ -n "$1" ]; then
        profile=(--build-profiles="$1") options="$1 $options"
    fi
    cd /in || return
    dpkg-source --build stack1-*/
    useradd --create-home builder
    mkdir /build && cd /build || return
    cp /in/*.orig.tar.* /in/*.dsc /in/*.debian.tar.* .
    dpkg-source --extract ./*.dsc "package-${1:-check}"
    chown -R builder: /build
    apt-get build-dep --yes --quiet --no-install-recommends "${profile[@]}" \
        "./package-${1:-check}"
    cd "package-${1:-check}" || return
    runuser -u builder -- env HOME=/home/builder DEB_BUILD_OPTIONS="$options" \
        dpkg-buildpackage --no-sign "${profile[@]}"
    cp /build/*.changes /build/*.buildinfo /build/*.deb /build/*.dsc /build/*.tar.* /out/
}

# debian_install_script VERSION, run in a build root with the packages in /in: the install tests
# of the amd64 packages, then the amd64 and i386 libraries and -dev packages side by side.
debian_install_script() {
    local version=$1 out
    cd /in || return
    list_files() {
        find / -xdev \( -path /proc -o -path /in -o -path /out -o -path /tmp -o -path /var/log \
            -o -path /var/cache -o -path /var/lib/dpkg -o -path /var/lib/apt \) -prune -o -print |
            sort
    }
    list_files >/out/before.txt
    if dpkg --install libstack1-dev_"$version"_amd64.deb >/out/dev-alone.txt 2>&1; then
        echo "dpkg installed libstack1-dev without libstack1-1" >&2
        return 1
    fi
    cat /out/dev-alone.txt
    grep -q "depends on libstack1-1 (= $version)" /out/dev-alone.txt
    dpkg --install libstack1-1_"$version"_amd64.deb
    dpkg --configure libstack1-dev
    dpkg --install stack1_"$version"_amd64.deb libstack1-1-dbgsym_"$version"_amd64.deb
    [ "$(driver_stack1 | wc -l)" = 14 ]

    # A package of someone else's that links -lstack1.
    mkdir -p /tmp/consumer/debian
    printf 'Source: consumer\n\nPackage: consumer\nArchitecture: any\n' \
        >/tmp/consumer/debian/control
    gcc -O2 -o /tmp/consumer/consumer consumer.c -lstack1
    out=$(cd /tmp/consumer && dpkg-shlibdeps -O consumer)
    echo "dpkg-shlibdeps: $out"
    case "$out" in *"libstack1-1 (>= 1.1.0)"*) ;; *) return 1 ;; esac

    dpkg --purge stack1 libstack1-1-dbgsym libstack1-dev libstack1-1
    list_files >/out/after.txt
    if ! cmp -s /out/before.txt /out/after.txt; then
        echo "purge left behind or removed:" >&2
        diff /out/before.txt /out/after.txt >&2 || true
        return 1
    fi
    echo "purge: nothing left behind"

    dpkg --add-architecture i386
    apt-get update --quiet
    apt-get install --yes --quiet --no-install-recommends ./libstack1-1_"$version"_amd64.deb \
        ./libstack1-1_"$version"_i386.deb ./libstack1-dev_"$version"_amd64.deb \
        ./libstack1-dev_"$version"_i386.deb
    dpkg-query -W -f '${Package}:${Architecture} ${Version} ${db:Status-Status}\n' \
        'libstack1-1:*' 'libstack1-dev:*' | tee /out/coinstalled.txt
    [ "$(grep -c " $version installed$" /out/coinstalled.txt)" = 4 ]
    ls /usr/lib/x86_64-linux-gnu/libstack1.so.1 /usr/lib/i386-linux-gnu/libstack1.so.1
}

# debian_fields FOLDER VERSION: Multi-Arch as each package says, the -dbgsym packages, and a
# stack1.pc that names /usr as it is.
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
    echo "Multi-Arch: libstack1-1 same, libstack1-dev same, stack1 foreign; stack1.pc: prefix=/usr"
}

# debian_symbol_versions SYMBOLS UPSTREAM: each symbol in the symbols file SYMBOLS is at a version
# from 1.1.0, the first release with libstack1.so.1, to UPSTREAM, the version being packaged.
# dpkg-gensymbols checks the names only, and a version too low gives callers' packages a
# dependency that an older package cannot meet.
debian_symbol_versions() {
    local symbol at wrong=""
    while read -r symbol at; do
        if dpkg --compare-versions "$at" lt 1.1.0 || dpkg --compare-versions "$at" gt "$2"; then
            wrong+="$symbol $at"$'\n'
        fi
    done < <(awk '/^ [^ ]+@Base / { print $1, $2 }' "$1")
    if [[ -n "$wrong" ]]; then
        echo "symbols at versions outside 1.1.0 to $2 in $1:" >&2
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
