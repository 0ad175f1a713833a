# about: the README's two commands (every test run, none skipped) and the install recipe, by
# about: their markers, in a fresh Debian 12 root
# needs: git mmdebstrap
# tier: full
# shellcheck shell=bash

# The README's blocks `demo` and `tests` as written, and between them docs/install.md's
# `install-recipe` (which must need nothing of the tests), as root in a fresh minimal Debian 12
# root made with mmdebstrap, into which this commit is cloned; then docs/install.md's Debian route,
# `deb-route` and `deb-remove`. The demo must end in the exact transcript; the tests must pass,
# and none may be skipped, since the README's command installs what every test needs; the
# installed program and manual page must work, the removal must leave dpkg knowing nothing, and
# git must see nothing new in the clone.
# /proc and /dev are mounted for the run and unmounted after it, whatever happens.
gate() {
    local root=build/ci-bare/root work=build/ci-bare
    # shellcheck disable=SC2064 # expanded now on purpose: the trap runs after the locals are gone
    trap "root_unmount $root" EXIT
    root_unmount "$root"
    rm -rf "$work" && mkdir -p "$work/blocks"
    doc_block README.md demo >"$work/blocks/demo.sh"
    doc_block docs/install.md install-recipe >"$work/blocks/recipe.sh"
    doc_block README.md tests >"$work/blocks/tests.sh"
    doc_block docs/install.md deb-route >"$work/blocks/deb-route.sh"
    doc_block docs/install.md deb-remove >"$work/blocks/deb-remove.sh"
    mmdebstrap --variant=minbase --quiet bookworm "$root" \
        "deb http://deb.debian.org/debian bookworm main"
    git clone --quiet --no-local "$PWD" "$root/root/stack1"
    git -C "$root/root/stack1" checkout --quiet "$(git rev-parse HEAD)"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    local block start status
    for block in demo recipe tests deb-route deb-remove; do
        start=$SECONDS status=0
        cp "$work/blocks/$block.sh" "$root/root/block$block.sh"
        echo "== block $block:"
        cat "$work/blocks/$block.sh"
        chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
            DEBIAN_FRONTEND=noninteractive /bin/sh -ec "cd /root/stack1 && . /root/block$block.sh" \
            </dev/null >"$work/out$block.txt" 2>"$work/err$block.txt" || status=$?
        if ((status != 0)); then
            tail -n 30 "$work/out$block.txt" "$work/err$block.txt" >&2
            echo "block $block failed in the bare root (status $status)" >&2
            return 1
        fi
        echo "== block $block passed in $((SECONDS - start))s"
    done
    tail -n 14 "$work/outdemo.txt" >"$work/demo.txt"
    same_bytes "the demo's transcript in the bare root" tests/program/transcript.txt \
        "$work/demo.txt"
    [[ -x "$root/root/.local/bin/driver_stack1" ]]
    grep -E '100% tests passed' "$work/outtests.txt"
    none_skipped "the README's tests command in the bare root" "$work/outtests.txt"
    local first  # the installed program's run is the last transcript in the route's output
    first=$(grep -n -xF 'stack push(1)' "$work/outdeb-route.txt" | tail -n 1 | cut -d: -f1)
    sed -n "${first:-1},$((${first:-1} + 13))p" "$work/outdeb-route.txt" >"$work/deb-demo.txt"
    same_bytes "the packaged driver_stack1 in the bare root" tests/program/transcript.txt \
        "$work/deb-demo.txt"
    grep -q '^ *stack_try_pop - ' "$work/outdeb-route.txt"
    status=0
    chroot "$root" dpkg-query -W libstack1-1 libstack1-dev stack1 >/dev/null 2>&1 || status=$?
    ((status != 0))  # dpkg knows none of them once removed: they have no configuration files
    # The blocks leave nothing in the clone that git does not ignore: the build trees, and what
    # dpkg-buildpackage leaves in debian/.
    local untracked
    untracked=$(chroot "$root" git -C /root/stack1 status --porcelain --untracked-files=all)
    none "files the blocks left in the clone that git does not ignore" "$untracked"
    root_unmount "$root"
    trap - EXIT
    rm -rf "$work"
}

# root_unmount ROOT: unmounts what the gate mounted in ROOT, submounts of /dev included.
root_unmount() {
    local mount
    for mount in "$1/dev" "$1/proc"; do
        if mountpoint -q "$mount"; then umount -l "$mount"; fi
    done
}
