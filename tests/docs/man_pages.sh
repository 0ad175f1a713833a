#!/bin/sh
# man_pages.sh MANDIR: man finds every page in MANDIR (the build tree's, made from docs/) by its
# name and formats it without a warning; `.so` links included. whatis gives each page's name a
# line of its own (its page has a NAME entry for that name alone, as lexgrog reads it), and man
# finds a page by each name a NAME entry gives. Skipped (77) without man-db.
set -eu
command -v man >/dev/null || { echo "man is not installed (man-db)"; exit 77; }
pages=0
for page in "$1"/man1/*.1 "$1"/man3/*.3; do
    [ -f "$page" ] || continue
    name=$(basename "$page")
    section=${name##*.}
    name=${name%.*}
    warnings=$(MANPATH="$1" man --warnings -E UTF-8 -Tutf8 -Z "$section" "$name" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "man $section $name: $warnings" >&2
        exit 1
    fi
    # lexgrog prints each NAME entry as `PAGE: "NAMES - DESCRIPTION"`.
    entries=$(lexgrog "$page" | while IFS= read -r line; do
        line=${line#"$page: \""}
        printf '%s\n' "${line%\"}"
    done)
    own=0
    names=$(printf '%s\n' "$entries" | sed -n 's/ - .*//p' | tr ',' '\n' | sed 's/^ *//')
    for entry_name in $names; do
        MANPATH="$1" man -w "$section" "$entry_name" >/dev/null 2>&1 ||
            { echo "$page: NAME gives $entry_name, which man does not find" >&2; exit 1; }
    done
    case "
$entries" in
        *"
$name - "*) own=1 ;;
    esac
    if [ "$own" -eq 0 ]; then
        echo "$page: no NAME entry for $name alone, so whatis $name has no line of its own:" >&2
        printf '  %s\n' "$entries" >&2
        exit 1
    fi
    pages=$((pages + 1))
done
[ "$pages" -gt 0 ] || { echo "no manual pages in $1" >&2; exit 1; }
echo "$pages manual pages format without a warning, each name with a whatis line of its own"
