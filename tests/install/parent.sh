#!/bin/sh
# parent.sh SOURCE WORK: a parent project with its own license and CPack (tests/vendoring) takes
# stack1 in with its install rules on. stack1 must leave the parent's license and packaging
# alone, build no program, and name its install components stack1_*.
set -eu
rm -rf "$2"
configured=$(cmake -S "$1/tests/vendoring" -B "$2/build" -DSTACK1_SOURCE_DIR="$1" 2>&1)
if echo "$configured" | grep -F 'CPack.cmake has already been included'; then
    echo "stack1 included CPack in its parent's project" >&2
    exit 1
fi
grep -q 'set(CPACK_PACKAGE_NAME "parent")' "$2/build/CPackConfig.cmake"
cmake --build "$2/build" >/dev/null
cmake --install "$2/build" --prefix "$2/prefix" >/dev/null
cmp "$1/tests/vendoring/LICENSE" "$2/prefix/share/doc/parent/LICENSE"
cmp "$1/LICENSE" "$2/prefix/share/doc/stack1/LICENSE"
if [ -e "$2/prefix/bin/driver_stack1" ]; then
    echo "stack1 installed its program into its parent's prefix" >&2
    exit 1
fi
components=$(grep -ho 'CMAKE_INSTALL_COMPONENT STREQUAL "[^"]*"' \
    "$2/build/stack1/cmake_install.cmake" | sed 's/.*"\(.*\)"/\1/' | sort -u)
[ -n "$components" ] || { echo "no install components found for stack1" >&2; exit 1; }
if echo "$components" | grep -v '^stack1_'; then
    echo "stack1's install components must be named stack1_*" >&2
    exit 1
fi
echo "parent: its own license and CPack; stack1's components: $(echo "$components" | tr '\n' ' ')"
