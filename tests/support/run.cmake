# Helpers of the cmake -P checks under tests/, which include this file.

# run(OUTPUT COMMAND...): runs the command and sets OUTPUT to what it printed; stops the script,
# naming the command, when it fails.
function(run output)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

# script_arguments(OUTPUT): the arguments that follow the script's own name on the cmake -P
# command line; stops the script when there are none.
function(script_arguments output)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE 1 ${last})
        if(CMAKE_ARGV${i} STREQUAL "-P")
            math(EXPR first "${i} + 2")
        endif()
    endforeach()
    if(NOT DEFINED first OR first GREATER last)
        message(FATAL_ERROR "no argument after the script")
    endif()
    set(arguments "")
    foreach(i RANGE ${first} ${last})
        list(APPEND arguments "${CMAKE_ARGV${i}}")
    endforeach()
    set(${output} "${arguments}" PARENT_SCOPE)
endfunction()
