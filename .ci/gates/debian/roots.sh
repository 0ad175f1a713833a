# shellcheck shell=bash
# shellcheck disable=SC2154 # work is the gate's own folder, a local of its gate function
# Fresh Debian 12 roots for the debian gate: made with mmdebstrap, unpacked, mounted, and the
# scripts that build and install in them. Sourced by .ci/gates/debian.sh.

debian_suite=bookworm
debian_mirror="deb http://deb.debian.org/debian bookworm main"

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

# debian_build_script PROFILE JOBS [LABELS], run in a build root with the build profile given (or
# none) and as many parallel jobs: builds the source package from /in, unpacks it into a folder of
# another name and builds the source and binary packages there as a user who is not root, after
# installing the Build-Depends that the profile asks for. With LABELS, a regular expression, it
# then lists in /out/tests-held.txt the tests that the package's build tree holds, less those
# labelled LABELS, for the gate to compare with the tests that the build ran.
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
    if [ -n "${3-}" ]; then
        runuser -u builder -- env HOME=/home/builder ctest --test-dir obj-* -N -LE "$3" \
            >/out/tests-held.txt
    fi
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
    # It calls stack_peek_at, which came in 1.3.0, so it needs a libstack1-1 that has it.
    gcc -O2 -o /tmp/consumer/consumer consumer.c -lstack1
    out=$(cd /tmp/consumer && dpkg-shlibdeps -O consumer)
    echo "dpkg-shlibdeps: $out"
    case "$out" in *"libstack1-1 (>= 1.3.0)"*) ;; *) return 1 ;; esac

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
