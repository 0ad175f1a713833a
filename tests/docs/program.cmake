# Runs a page's program and checks that it does what the page shows (run with cmake -P): it
# exits with 0, writes exactly the text of EXPECTED to stdout and nothing to stderr.
#   -DPROGRAM=<the program built from the page's block> -DEXPECTED=<its output block's text>
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
file(READ "${EXPECTED}" expected)
set(wrong "")
if(NOT status STREQUAL "0")
    string(APPEND wrong "\n  it exited with ${status}, not 0")
endif()
if(NOT out STREQUAL expected)
    string(APPEND wrong "\n  it printed:\n${out}\n  where the page shows:\n${expected}")
endif()
if(NOT err STREQUAL "")
    string(APPEND wrong "\n  it wrote to stderr:\n${err}")
endif()
if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "${PROGRAM}:${wrong}")
endif()
message(STATUS "${PROGRAM}: printed what the page shows")
