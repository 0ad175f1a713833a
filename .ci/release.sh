#!/bin/sh
# release.sh WHAT [SOURCE]: what NEWS.md in the tree SOURCE (the current folder by default) says of
# the releases, by its headings, newest first: `## X.Y.Z (date)` for a release made, and, between
# releases, `## X.Y.Z (unreleased)` for the one being made, the newest heading and no other.
# A release's commit is recorded once, in its entry, on a line `Released as commit `HASH`.`
# (the whole hash), added by the commit that pins it, since no commit can hold its own hash.
#   coming       the version of the newest heading: the one being made, or just made
#   state        "unreleased" or "released": the newest heading's
#   previous     the release before the newest heading's (the second heading)
#   last         the newest release made (the newest heading not "unreleased")
#   commit VER   the recorded commit of release VER
set -eu
what=$1
news=${2:-.}/NEWS.md
[ "$what" != commit ] || news=${3:-.}/NEWS.md
headings=$(sed -n 's/^## \([0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*\) (\(.*\))$/\1 \2/p' "$news")
[ -n "$headings" ] || { echo "$news: no heading '## X.Y.Z (date)' or '(unreleased)'" >&2; exit 1; }
unreleased=$(echo "$headings" | awk '$2 == "unreleased" { print NR }')
if [ -n "$unreleased" ] && [ "$unreleased" != 1 ]; then
    echo "$news: only the newest heading may be '(unreleased)'" >&2
    exit 1
fi
# field LINE N: the Nth field of the LINEth heading.
field() { echo "$headings" | sed -n "$1p" | cut -d' ' -f"$2"; }
case "$what" in
    coming) field 1 1 ;;
    state) if [ -n "$unreleased" ]; then echo unreleased; else echo released; fi ;;
    previous)
        previous=$(field 2 1)
        [ -n "$previous" ] || { echo "$news: no release before $(field 1 1)" >&2; exit 1; }
        echo "$previous" ;;
    last) if [ -n "$unreleased" ]; then field 2 1; else field 1 1; fi ;;
    commit)
        version=$2
        commit=$(awk -v heading="## $version (" '
            index($0, heading) == 1 { inside = 1; next }
            /^## / { inside = 0 }
            inside && /^Released as commit `[0-9a-f]+`\.$/ { gsub(/^[^`]*`|`\.$/, ""); print }
            ' "$news")
        if ! echo "$commit" | grep -Eqx '[0-9a-f]{40}'; then
            echo "$news: the entry of $version records no commit, one line" \
                "'Released as commit \`HASH\`.' with the whole hash (git rev-parse)" >&2
            exit 1
        fi
        echo "$commit" ;;
    *) echo "release.sh: unknown question '$what'" >&2; exit 2 ;;
esac
