#!/bin/sh
# Writes the upstream tarball that debian/ builds on, ../stack1_VERSION.orig.tar.xz beside the
# source tree, from a commit of the repository (HEAD unless one is named): everything but
# debian/, as `git archive` gives it, so that one commit always gives the same bytes. VERSION is
# the commit's debian/changelog's upstream version, which must be its header's.
#   debian/orig-tarball.sh [COMMIT] [OUTPUT-FOLDER]
set -eu
commit=${1:-HEAD}
out=${2:-..}
cd "$(dirname "$0")/.."
version=$(git show "$commit:debian/changelog" | dpkg-parsechangelog -l - -S Version |
    sed 's/-[^-]*$//')
header=$(git show "$commit:src/stack1.h" | sed -n 's/^#define STACK1_VERSION "\(.*\)"$/\1/p')
if [ "$version" != "$header" ]; then
    echo "debian/changelog says $version, src/stack1.h at $commit says $header" >&2
    exit 1
fi
git archive --format=tar --prefix="stack1-$version/" "$commit" ':(exclude)debian' |
    xz -6 --threads=1 >"$out/stack1_$version.orig.tar.xz"
echo "$out/stack1_$version.orig.tar.xz"
