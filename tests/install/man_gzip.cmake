# Checks that each manual page an install holds is compressed as `gzip -9n` writes it, so that
# two installs of one tree give the same bytes whenever they are made (run with cmake -P): the
# gzip header names no file and no time (FLG 0, MTIME 0) and says maximum compression (XFL 2).
#   -DPREFIX=<install prefix>
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE pages "${PREFIX}/*.[0-9].gz")
if(pages STREQUAL "")
    message(FATAL_ERROR "no compressed manual page under ${PREFIX}")
endif()
set(wrong "")
foreach(page IN LISTS pages)
    # ID1 ID2 CM FLG, MTIME (4 bytes), XFL, OS
    file(READ "${page}" header LIMIT 10 HEX)
    if(NOT header MATCHES "^1f8b08000000000002..$")
        set(wrong "${wrong}\n  ${page}: ${header}")
    endif()
endforeach()
if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "these pages carry a name or a time, or are not gzip -9, in their gzip "
        "header (expected 1f8b08000000000002 and the OS byte):${wrong}")
endif()
list(LENGTH pages count)
message(STATUS "${count} manual pages, each gzip -9 with no name or time in its header")
