# Runs a program and checks how it ended (run with cmake -P):
#   cmake -DCOMMAND=PROGRAM;ARGUMENT... [-DSTATUS=N|nonzero] [-DMATCH=REGEX;...]
#         [-DLAST_LINE=TEXT] [-DONE_ERROR=ON] -P expect.cmake
# STATUS is the exit status it must give (0 unless told); every MATCH must be found in its output
# (standard output and standard error together); LAST_LINE is its last line of output, line ends
# aside; ONE_ERROR asks for exactly one line saying "error:". The status is checked as well as
# the text, so that a program that quit early with status 0 cannot pass on what it printed. The
# command is one list, since cmake would take its options (-D, -L...) for its own.
cmake_minimum_required(VERSION 3.25)

if(NOT COMMAND)
    message(FATAL_ERROR "no COMMAND given")
endif()
if(NOT DEFINED STATUS)
    set(STATUS 0)
endif()
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
message("${out}")
string(REPLACE "\r" "" out "${out}")
set(wrong "")
if(STATUS STREQUAL "nonzero")
    if(status EQUAL 0 OR NOT status MATCHES "^-?[0-9]+$")
        string(APPEND wrong "\n  it ended with status '${status}', where it must fail")
    endif()
elseif(NOT status STREQUAL STATUS)
    string(APPEND wrong "\n  it ended with status '${status}', not ${STATUS}")
endif()
foreach(regex IN LISTS MATCH)
    if(NOT out MATCHES "${regex}")
        string(APPEND wrong "\n  its output has nothing matching '${regex}'")
    endif()
endforeach()
if(DEFINED LAST_LINE)
    string(REGEX REPLACE "\n+$" "" trimmed "${out}")
    string(REGEX REPLACE ".*\n" "" last "${trimmed}")
    if(NOT last STREQUAL LAST_LINE)
        string(APPEND wrong "\n  its last line is '${last}', not '${LAST_LINE}'")
    endif()
endif()
if(ONE_ERROR)
    string(REGEX MATCHALL "error:" errors "${out}")
    list(LENGTH errors count)
    if(NOT count EQUAL 1)
        string(APPEND wrong "\n  it printed ${count} errors, not one")
    endif()
endif()
if(NOT wrong STREQUAL "")
    list(JOIN COMMAND " " shown)
    message(FATAL_ERROR "${shown}:${wrong}")
endif()
