#!/bin/sh
# plain_build.sh CC CXX NM SOURCE_DIR WORK_DIR: stack1.cpp compiled on its own, with no flag, is the
# whole library, as it is when copied into another build system: it defines every function
# the header declares, and a C99 caller and a C++17 caller of stack1.hpp link against it and run.
set -eu
cc=$1 cxx=$2 nm=$3 source=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work"

"$cxx" -c "$source/src/stack1.cpp" -o stack1.o
"$nm" --defined-only stack1.o | awk '$2 == "T" { print $3 }' | sort >defined.txt
sed -n 's/^STACK1_[A-Z]* [^(]*[ *]\([a-z_0-9]*\)(.*/\1/p' "$source/src/stack1.h" | sort -u \
    >declared.txt
if [ ! -s declared.txt ] || ! cmp -s declared.txt defined.txt; then
    echo "stack1.o does not define exactly the functions the header declares:" >&2
    diff declared.txt defined.txt >&2 || true
    exit 1
fi

"$cc" -std=c99 -Wall -Wextra -Wpedantic -Werror -I"$source/src" -o c_caller \
    "$source/tests/c/c_header.c" stack1.o
./c_caller
"$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror -I"$source/src" -o cxx_caller \
    "$source/examples/consumer/consumer_stack.cpp" stack1.o
[ "$(./cxx_caller)" = "c++ class: 3 2 1" ]
echo "stack1.o alone: every function of the header; a C99 and a C++17 caller built and ran"
