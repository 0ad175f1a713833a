#!/bin/sh
# pin.sh SOURCE: the README's FetchContent block pins the commit that set the version that
# SOURCE's header states, and its comment names that version. A commit cannot hold its own hash,
# so a release is two commits: the one that sets the version, then the one that pins it. Reads
# the history of the git checkout SOURCE.
set -eu
source=$1
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^#define STACK1_VERSION "\(.*\)"$/\1/p' "$source/src/stack1.h")
[ -n "$version" ] || { echo "no STACK1_VERSION in $source/src/stack1.h" >&2; exit 1; }
block=$(sh "$here/block.sh" "$source/README.md" fetchcontent)
pinned=$(echo "$block" | sed -n 's/^ *GIT_TAG \([0-9a-f]\{40\}\)[ )].*/\1/p')
if [ -z "$pinned" ]; then
    echo "README.md's block 'fetchcontent' pins no whole commit hash" >&2
    exit 1
fi
if ! command -v git >/dev/null; then
    echo "git is not installed; this check reads the history" >&2
    exit 1
fi
release=$(git -C "$source" log -1 --format=%H -S"#define STACK1_VERSION \"$version\"" \
    -- src/stack1.h)
if [ -z "$release" ]; then
    echo "no commit in the history of $source sets version $version: commit that first, then" \
        "pin it (a shallow clone may lack it)" >&2
    exit 1
fi
if [ "$pinned" != "$release" ]; then
    echo "README.md's block 'fetchcontent' pins $pinned, but $release set version $version:" \
        "pin that, with the comment '# $version'" >&2
    exit 1
fi
echo "$block" | grep -q "GIT_TAG $release) *# $version\$" ||
    { echo "the pin to $release is not commented '# $version'" >&2; exit 1; }
echo "README.md pins $release, the commit that set version $version"
