#!/bin/sh
# vendored.sh BUILD: BUILD is the example consumer with stack1's source tree taken in
# (add_subdirectory or FetchContent), configured with compile commands. stack1 must give it
# stack1::stack1 and nothing else: none of its program, test, fuzz or benchmark targets, and no
# warning flag on the caller's own targets, while its own library keeps its flags.
set -eu
targets=$(cmake --build "$1" --target help)
echo "$targets" | grep -q consumer_stack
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
