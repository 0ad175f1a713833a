#!/bin/sh
# block.sh FILE NAME: prints the fenced code block that follows the line `<!-- ci: NAME -->` in
# FILE, so that checks find the blocks they run by name, wherever they stand in the page.
set -eu
awk -v name="$2" '
    $0 == "<!-- ci: " name " -->" { marked = 1; next }
    marked && /^```/ { if (open) exit; open = 1; next }
    marked && !open && !/^[[:space:]]*$/ { marked = 0 }
    open { print }' "$1"
