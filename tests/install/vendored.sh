#!/bin/sh
# vendored.sh BUILD: BUILD is the example consumer with stack1's source tree taken in
# (add_subdirectory or FetchContent), configured with compile commands. stack1 must give it
# stack1::stack1 and nothing else: none of its program, test, fuzz or benchmark targets, and no
# warning flag on the caller's own targets, while its own library keeps its flags; and, since the
# caller leaves STACK1_INSTALL as it is, no install rules: installing the caller, which has none
# of its own, installs no file. The targets come from CMake's file API, which every generator
# writes alike.
set -eu
mkdir -p "$1/.cmake/api/v1/query"
: >"$1/.cmake/api/v1/query/codemodel-v2"
cmake "$1" >/dev/null
targets=$(sed -n 's/^[[:space:]]*"name" *: *"\([^"]*\)".*/\1/p' \
    "$1"/.cmake/api/v1/reply/codemodel-v2-*.json)
echo "$targets" | grep -qx consumer_stack
if echo "$targets" | grep -E 'driver_stack1|stack1_tests|stack_fuzz|stack_bench|c_header'; then
    echo "stack1 added its program, or its test, fuzz or benchmark targets" >&2
    exit 1
fi
if grep -E '"command".* -W[a-z]' "$1/compile_commands.json" | grep -F 'consumer.c'; then
    echo "stack1 put a warning flag on the caller's targets" >&2
    exit 1
fi
grep -q -- '-Wconversion.*stack1.cpp' "$1/compile_commands.json"
rm -rf "$1/installed" && mkdir -p "$1/installed"
cmake --install "$1" --prefix "$1/installed" >/dev/null
installed=$(cd "$1/installed" && find . ! -type d)
if [ -n "$installed" ]; then
    echo "$installed" >&2
    echo "installing the caller installed the files above: stack1 added install rules that" \
        "STACK1_INSTALL did not ask for" >&2
    exit 1
fi
echo "stack1::stack1 only, no flags on the caller, nothing installed"
