#!/bin/sh
# vendored.sh BUILD: BUILD is the example consumer with stack1's source tree taken in
# (add_subdirectory or FetchContent), configured with compile commands. stack1 must give it
# stack1::stack1 and nothing else: none of its program, test, fuzz or benchmark targets, and no
# warning flag on the caller's own targets, while its own library keeps its flags. The targets
# come from CMake's file API, which every generator writes alike.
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
echo "stack1::stack1 only, no flags on the caller"
