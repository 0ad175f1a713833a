#!/bin/sh
# man_pages.sh MANDIR: man finds every page in MANDIR (the build tree's, made from docs/) by its
# name and formats it without a warning; `.so` links included. Skipped (77) without man-db.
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
    pages=$((pages + 1))
done
[ "$pages" -gt 0 ] || { echo "no manual pages in $1" >&2; exit 1; }
echo "$pages manual pages format without a warning"
