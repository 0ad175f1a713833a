#!/bin/sh
# Runs a Windows program under wine, for ctest (CMAKE_CROSSCOMPILING_EMULATOR).
# Wine's server, and the services it starts with it, outlive the program. Started by a test
# they would hold ctest's output pipes open and stall it, so they are started from here first,
# one program at a time, with their output going nowhere; a new prefix is set up then too. They
# must not inherit the lock either, or they would hold it for as long as they run.
# WINEPREFIX picks the prefix, as for wine itself.
set -e
prefix=${WINEPREFIX:-$HOME/.wine}
export WINEDEBUG="${WINEDEBUG--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES-mscoree,mshtml=}"
mkdir -p "$prefix"
(
    flock 9
    wineserver -p60 </dev/null >/dev/null 2>&1 9>&- || true  # stays 60 s after its last program
    # The least program: with the server and its services up (and the prefix set up, if new),
    # it just exits; else it starts them, here, with nowhere to write.
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
) 9>"$prefix/.stack1-lock"
exec wine "$@"
