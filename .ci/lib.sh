# shellcheck shell=bash
# Helpers that gates share. Gates run under `set -eEuo pipefail` with an ERR trap; call these
# as plain commands, never as conditions, or errexit is off inside them.

# gate_failed WHY: says WHY and writes it to the gate's record, which fails the gate whatever the
# shell's options and whatever comes after (also from a pipeline or a subshell); returns 1.
gate_failed() {
    echo "$1" >&2
    echo "$1" >>"${CI_GATE_RECORD:-/dev/null}"
    return 1
}

# checked WHAT COMMAND...: runs COMMAND, and fails the gate, naming WHAT, when it fails: for the
# builds and test runs, whose failure must fail the gate even where a shell went on past it.
checked() {
    local status=0
    "${@:2}" || status=$?
    if ((status != 0)); then
        gate_failed "$1 failed with status $status: ${*:2}"
    fi
}

# some WHAT LIST: fails, naming WHAT, when the newline-separated LIST is empty.
some() {
    if [[ -z "${2//[[:space:]]/}" ]]; then
        echo "no $1 found" >&2
        return 1
    fi
}

# same_bytes WHAT EXPECTED ACTUAL: compares two files and shows the difference when they differ.
same_bytes() {
    if ! cmp "$2" "$3"; then
        echo "$1 differs from what was expected:" >&2
        diff <(od -c "$2") <(od -c "$3") | head -n 20 >&2 || true
        return 1
    fi
}

# none WHAT LIST: fails, showing the newline-separated LIST under a line that says what its
# items are (WHAT), when LIST is not empty.
none() {
    if [[ -n "${2//[[:space:]]/}" ]]; then
        echo "$1:" >&2
        echo "$2" >&2
        return 1
    fi
}

# none_skipped WHAT LOG: fails, naming the tests, when the ctest output in LOG skipped any; the
# packages a run needs are all named, so a skip means one is missing.
none_skipped() {
    if grep -E '\(Skipped\)|\*\*\*Skipped' "$2" >&2; then
        echo "$1 skipped the tests above: every test must run" >&2
        return 1
    fi
}

# library_assertions ON|OFF LIBRARY...: each shared or static LIBRARY calls the C library's
# assertion failure (__assert_fail or another __assert* function) when ON, and nowhere when OFF.
library_assertions() {
    local library calls wrong=""
    for library in "${@:2}"; do
        if [[ "$library" == *.so* ]]; then
            calls=$(nm -D --undefined-only "$library" | awk '$NF ~ /^__assert/ { print $NF }')
        else
            calls=$(nm --undefined-only "$library" | awk '$NF ~ /^__assert/ { print $NF }')
        fi
        if [[ "$1" == ON && -z "$calls" ]]; then
            wrong+="  $library: calls no assertion failure, and must keep its assertions"$'\n'
        elif [[ "$1" == OFF && -n "$calls" ]]; then
            calls=$(sort -u <<<"$calls" | paste -sd ' ')
            wrong+="  $library: holds assertions (calls $calls)"$'\n'
        fi
    done
    if [[ -n "$wrong" ]]; then
        gate_failed "assertions are not ${1,,} where they must be:"$'\n'"${wrong%$'\n'}"
        return 1
    fi
    echo "assertions ${1,,} in: ${*:2}"
}

# expect_output TEXT PROGRAM...: runs the program and compares its stdout, CR stripped, with TEXT.
expect_output() {
    local got
    got=$("${@:2}" | tr -d '\r')
    if [[ "$got" != "$1" ]]; then
        echo "$* printed '$got'" >&2
        return 1
    fi
    echo "$(basename "$2"): $got"
}

# exits_three EMULATOR...: the emulator hands a program's exit status back unchanged, or the
# emulated tests' statuses would mean nothing.
exits_three() {
    local status=0
    "$@" || status=$?
    if ((status != 3)); then
        echo "a program that exits 3 gave $status through: $*" >&2
        return 1
    fi
}

# doc_block PAGE NAME: prints the code block marked `<!-- ci: NAME -->` in PAGE; fails if none.
doc_block() {
    local block
    block=$(sh tests/docs/block.sh "$1" "$2")
    some "block '$2' in $1" "$block"
    echo "$block"
}

# run_doc_block PAGE NAME [DIR]: runs that block as a user pastes it, with sh -e, in DIR (the
# tree's root by default). Its apt-get waits for a lock held by another as CI's own does.
run_doc_block() {
    local block apt_config
    block=$(doc_block "$1" "$2")
    apt_config=$(mktemp)
    echo 'DPkg::Lock::Timeout "900";' >"$apt_config"
    echo "== $1, block '$2':"
    echo "$block"
    (cd "${3:-.}" && APT_CONFIG="$apt_config" DEBIAN_FRONTEND=noninteractive sh -ec "$block")
    rm -f "$apt_config"
}

# workflow PRESET: the preset's configure, build and test, from a fresh build tree; a failed
# step, a failed test among them, fails the gate.
workflow() {
    checked "the workflow of preset $1" cmake --workflow --preset "$1" --fresh
}

# ctest_run ARG...: ctest with those arguments; a failed test fails the gate.
ctest_run() {
    checked "ctest" ctest "$@"
}

# cross_linux ARCH ENDIANNESS: the whole suite of a clang cross build under qemu-user, then the
# program run there by hand: it must be built for ARCH and write tests/program/transcript.txt
# exactly.
cross_linux() {
    local tree=build/linux-$1 work=build/ci-linux-$1
    local qemu=("qemu-$1" -L "/usr/$1-linux-gnu")
    workflow "linux-$1"
    readelf -h "$tree/src/driver_stack1" | grep -q "2's complement, $2"
    exits_three "${qemu[@]}" "$tree/tests/exit_three"
    rm -rf "$work" && mkdir -p "$work"
    "${qemu[@]}" "$tree/src/driver_stack1" >"$work/out.txt" </dev/null
    same_bytes "the transcript on $1" tests/program/transcript.txt "$work/out.txt"
    rm -rf "$work"
}

# subjects_within SINCE: fails, listing them, when a commit after SINCE has a subject longer than
# the limit that CONTRIBUTING.md states ("Commit subjects are at most N characters"), the one
# place that states it; fails too when it states none, or more than one.
subjects_within() {
    local limit subjects status=0
    limit=$(sed -n 's/.*Commit subjects are at most \([0-9][0-9]*\) characters.*/\1/p' \
        CONTRIBUTING.md)
    some "the subject limit in CONTRIBUTING.md ('Commit subjects are at most N characters')" \
        "$limit"
    if [[ "$limit" == *$'\n'* ]]; then
        gate_failed "CONTRIBUTING.md states the subject limit more than once: ${limit//$'\n'/ }"
    fi
    subjects=$(git log --format='%h %s' "$1..HEAD" |
        LC_ALL=C.UTF-8 grep -E "^[^ ]+ .{$((limit + 1))}") || status=$?
    ((status <= 1))  # git read the history since $1
    none "commit subjects longer than $limit characters (CONTRIBUTING.md)" "$subjects"
    echo "commit subjects: $(git rev-list --count "$1..HEAD") since $1, none over $limit"
}
