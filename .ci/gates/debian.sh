# about: the Debian source package in fresh Debian 12 roots: builds, lintian, autopkgtest, installs
# needs: git xz-utils mmdebstrap arch-test util-linux dpkg-dev lintian autopkgtest
# needs: binutils gdb
# tier: full
# shellcheck shell=bash
#
# From this checkout (its uncommitted changes to tracked files included), debian/orig-tarball.sh
# makes the upstream tarball, and then everything happens in roots made by mmdebstrap from
# Debian's registry, each unpacked fresh from a tarball made once per run:
#   - first, every symbol in debian/libstack1-1.symbols is at a version from 1.1.0 on, and none
#     after the release being made (NEWS.md's newest heading);
#   - a build root (build-essential and nothing else) builds the source package, unpacks it
#     elsewhere and builds it from there: the Build-Depends must be complete, and the test suite
#     runs (its log is kept): every test its build tree holds, less the source tree's own checks;
#   - a second such root builds it in another folder with the nocheck profile, without the test
#     libraries, and the binary packages must be the same bytes as the first build's;
#   - an i386 build root builds the i386 packages, running the test suite there too;
#   - the libraries of libstack1-1 and libstack1-dev, amd64 and i386, hold no assertion;
#   - libstack1-1 and libstack1-dev are Multi-Arch: same, stack1 foreign; -dbgsym packages exist;
#     stack1.pc names /usr as it is;
#   - lintian --pedantic --info --display-info on the .changes reports nothing; between
#     releases, dpkg-gensymbols dates the functions added since at the package's own version,
#     which lintian flags: those, and only those, must be so dated, and that tag is suppressed;
#   - stack1, whose program calls only what 1.1.0 had, depends on libstack1-1 (>= 1.1.0);
#   - an install root: libstack1-dev alone is refused until libstack1-1 is there; a consumer
#     built against the packages, which calls stack_peek_at, gets libstack1-1 (>= 1.3.0) from
#     dpkg-shlibdeps; purge leaves nothing behind; the amd64 and i386 libstack1-1 and
#     libstack1-dev install side by side;
#   - autopkgtest runs debian/tests (the consumers, the program, the manual pages) against the
#     .changes in a fresh minimal root, none skipped;
#   - gdb finds the debug information of libstack1.so.1 in libstack1-1-dbgsym.

# The labels of the source tree's own checks, which a package build leaves out, as every preset
# but the default one does (the hidden test preset this-build names them); it must run every
# other test its build tree holds.
debian_upstream_labels=$(sed -n '/"name": "this-build"/,/"label":/s/.*"label": "\(.*\)".*/\1/p' \
    CMakePresets.json)

# The roots and what runs in them, and the checks of what they give, beside this file.
# shellcheck source=.ci/gates/debian/roots.sh
source .ci/gates/debian/roots.sh
# shellcheck source=.ci/gates/debian/checks.sh
source .ci/gates/debian/checks.sh


gate() {
    local work=build/ci-debian tree version upstream coming jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
    some "labels of the tree's own checks in CMakePresets.json" "$debian_upstream_labels"
    rm -rf "$work" && mkdir -p "$work"/{src,apt/partial,out,nocheck,i386}
    work=$(realpath "$work")
    # A commit of the checkout as it stands (none when it is clean), under a name of its own
    # where git has none.
    tree=$(git -c user.name=ci -c user.email=ci@localhost stash create)
    tree=${tree:-HEAD}
    version=$(git show "$tree:debian/changelog" | dpkg-parsechangelog -l - -S Version)
    upstream=${version%-*}
    git show "$tree:debian/libstack1-1.symbols" >"$work/symbols"
    coming=$(sh .ci/release.sh coming)
    debian_symbol_versions "$work/symbols" "$coming"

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
        debian_build_script "" "$jobs" "$debian_upstream_labels"
    grep -E '^100% tests passed' "$work/out/build.log"
    debian_tests_ran "$work/out/build.log" "$work/out/tests-held.txt"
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
        debian_build_script "" "$jobs" "$debian_upstream_labels"
    grep -E '^100% tests passed' "$work/i386/i386.log"
    debian_tests_ran "$work/i386/i386.log" "$work/i386/tests-held.txt"

    debian_fields "$work/out" "$version"
    debian_no_assertions "$work/out" "$version" amd64
    debian_no_assertions "$work/i386" "$version" i386
    echo "== lintian"
    local lintian_options=()
    if [[ "$(sh .ci/release.sh state)" == unreleased ]]; then
        debian_snapshot_symbols "$work/out" "$version" "$coming" amd64
        debian_snapshot_symbols "$work/i386" "$version" "$coming" i386
        lintian_options=(--suppress-tags symbols-file-contains-current-version-with-debian-revision)
    fi
    debian_lintian "${lintian_options[@]}" "$work/out/stack1_${version}_amd64.changes" \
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
