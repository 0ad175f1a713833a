#!/bin/sh
# gate_shell.sh SOURCE WORK CMAKE: SOURCE's .ci/run and .ci/lib.sh in a scratch tree WORK whose
# gates are stubs, each run alone: a gate stops at its first failing command (the gates' shell
# has errexit), a failed CTest run fails its gate even after its shell dropped errexit and the
# ERR trap, and a gate whose commands all succeed passes.
set -eu
source=$1 work=$2 cmake=$3
rm -rf "$work" && mkdir -p "$work/.ci/gates" "$work/failing"
cp "$source/.ci/run" "$source/.ci/lib.sh" "$work/.ci/"
# Every gate of the order is a stub that passes, unless a case below gives it a body.
for file in "$source"/.ci/gates/*.sh; do
    printf '# about: stub\n# tier: full\ngate() { true; }\n' >"$work/.ci/gates/${file##*/}"
done
# A project of one failing test, and a workflow preset that builds and tests it.
cat >"$work/failing/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(failing NONE)
enable_testing()
add_test(NAME Fails COMMAND false)
END
cat >"$work/CMakePresets.json" <<'END'
{
  "version": 6,
  "configurePresets": [{"name": "failing", "sourceDir": "${sourceDir}/failing",
    "binaryDir": "${sourceDir}/build/failing"}],
  "buildPresets": [{"name": "failing", "configurePreset": "failing"}],
  "testPresets": [{"name": "failing", "configurePreset": "failing"}],
  "workflowPresets": [{"name": "failing", "steps": [
    {"type": "configure", "name": "failing"}, {"type": "build", "name": "failing"},
    {"type": "test", "name": "failing"}]}]
}
END
PATH="$(dirname "$cmake"):$PATH"
export PATH

# case GATE WANT BODY: the gate GATE with the function body BODY, run alone; its run must end
# with status 0 when WANT is "passes", and otherwise with status 1 and without the word
# "went-on", which a body prints after a command that must have stopped it.
case_run() {
    printf '# about: case\n# tier: full\ngate() {\n%s\n}\n' "$3" >"$work/.ci/gates/$1.sh"
    status=0
    (cd "$work" && bash .ci/run "$1") >"$work/$1.log" 2>&1 || status=$?
    if [ "$2" = passes ] && [ "$status" -ne 0 ]; then
        cat "$work/$1.log" >&2
        echo "the gate $1 failed (status $status), with no failing command in it" >&2
        exit 1
    fi
    if [ "$2" != passes ] && [ "$status" -ne 1 ]; then
        cat "$work/$1.log" >&2
        echo "the gate $1 passed (status $status): $2" >&2
        exit 1
    fi
    if grep -q went-on "$work/$1.log"; then
        cat "$work/$1.log" >&2
        echo "the gate $1 went on past its failing command: the gates' shell lacks errexit" >&2
        exit 1
    fi
    echo "$1: $2 (status $status)"
}
first=$(sed -n '/^order=(/{n;s/^ *//p;}' "$source/.ci/run")
case_run "$first" "a failing command stops the gate" '    false; echo went-on'
case_run default "a failed test fails the gate, whatever the shell's options" \
    '    set +eE; trap - ERR; workflow failing | cat; echo after the tests'
case_run asan passes '    true; echo all passed'
