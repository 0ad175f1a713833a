#!/bin/sh
# subject_limit.sh SOURCE WORK: SOURCE's format gate holds commit subjects to the limit that
# CONTRIBUTING.md states, and to no other: in a scratch repository WORK whose CONTRIBUTING.md
# states 40, a 50-character subject fails .ci/lib.sh's subjects_within and a 40-character one
# passes; stated as 60, both pass; and the format gate checks the subjects through it.
set -eu
source=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
git init -q && git config user.email ci@example.invalid && git config user.name ci
limit() { echo "Commit subjects are at most $1 characters." >CONTRIBUTING.md; }
limit 40 && git add CONTRIBUTING.md && git commit -qm base
base=$(git rev-parse HEAD)
git commit -q --allow-empty -m "$(printf '%040d' 0)"
# check: subjects_within in the gates' own shell; prints its status.
check() {
    status=0
    bash -c 'set -eEuo pipefail; . "$1/.ci/lib.sh"; subjects_within "$2" >&2' check \
        "$source" "$base" || status=$?
    echo "$status"
}
[ "$(check)" = 0 ] || { echo "a 40-character subject failed a stated limit of 40" >&2; exit 1; }
git commit -q --allow-empty -m "$(printf '%050d' 0)"
[ "$(check 2>/dev/null)" != 0 ] ||
    { echo "a 50-character subject passed a stated limit of 40" >&2; exit 1; }
limit 60
[ "$(check)" = 0 ] || { echo "a 50-character subject failed a stated limit of 60" >&2; exit 1; }
grep -q '^ *subjects_within [0-9a-f]*$' "$source/.ci/gates/format.sh" ||
    { echo "the format gate does not check the subjects with subjects_within" >&2; exit 1; }
echo "subjects held to the limit CONTRIBUTING.md states, 40 and 60"
