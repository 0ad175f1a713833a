# Checks that objects compiled with STACK1_INLINE call none of the functions the header offers
# inline (run with cmake -P; the objects follow the script on the command line):
#   cmake -DNM=nm -DHEADER=stack1.h -P inline_refs.cmake OBJECT...
# Each object must still call stack_create, which is never inline, so the check sees real calls.
# For objects compiled without STACK1_INLINE, -DLIBRARY_CALLS=name;... names the functions that
# each must call in the library instead.
cmake_minimum_required(VERSION 3.25)

file(READ "${HEADER}" header)
string(REGEX MATCHALL "STACK1_INLINABLE[^;({]*[ *](stack_[a-z_]+)\\(" inlinable "${header}")
list(TRANSFORM inlinable REPLACE ".*[ *](stack_[a-z_]+)\\($" "\\1")
list(REMOVE_DUPLICATES inlinable)
if(NOT inlinable)
    message(FATAL_ERROR "found no inline function in ${HEADER}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)
script_arguments(objects)

foreach(object IN LISTS objects)
    execute_process(COMMAND "${NM}" -u "${object}" OUTPUT_VARIABLE undefined
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${NM} -u ${object}")
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_@]*" names "${undefined}")
    list(TRANSFORM names REPLACE "^_" "")  # PE objects prefix C names with an underscore
    if(NOT "stack_create" IN_LIST names)
        message(FATAL_ERROR "${object} does not call stack_create; is it a caller at all?")
    endif()
    set(called "${names}")
    list(FILTER called INCLUDE REGEX "^(__imp_)?stack_")
    list(TRANSFORM called REPLACE "^__imp_" "")
    if(DEFINED LIBRARY_CALLS)
        foreach(name IN LISTS LIBRARY_CALLS)
            if(NOT name IN_LIST called)
                message(FATAL_ERROR "${object} does not call ${name} in the library")
            endif()
        endforeach()
    else()
        foreach(name IN LISTS inlinable)
            if(name IN_LIST called)
                message(FATAL_ERROR "${object} calls ${name} in the library")
            endif()
        endforeach()
    endif()
    message(STATUS "${object}: calls only ${called}")
endforeach()
