#!/bin/sh
# Runs a GoogleTest program for ctest, and fails it when its process ended before GoogleTest
# finished, whatever its exit status: a case that calls exit(0) midway would otherwise pass.
#   gtest_run.sh [--drive=X:] PROGRAM [ARGUMENT...]
# PROGRAM may be an emulator followed by the test program. GoogleTest removes the file named by
# TEST_PREMATURE_EXIT_FILE when it finishes; the file is made here first, so that a program that
# never removes it fails, whether it quit early or never saw the variable. Under wine, --drive=Z:
# names the drive at which the program sees this host's files.
drive=
case ${1-} in --drive=*) drive=${1#--drive=} && shift ;; esac
file=$(mktemp "${TMPDIR:-/tmp}/gtest-run.XXXXXX") || exit 1
status=0
TEST_PREMATURE_EXIT_FILE=$drive$file "$@" || status=$?
if [ -e "$file" ]; then
    rm -f "$file"
    echo "gtest_run.sh: $* ended (status $status) before GoogleTest finished" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
