# Checks what a C caller is told when it drops a result that says whether the call acted (run
# with cmake -P): the caller of c_unused_result.c, with -Werror and the pedantic warnings,
# through the library and inline. Dropping stack_try_push's, stack_try_pop's, stack_peek's or
# stack_peek_at's result fails where WARN is ON and builds where it is OFF; a (void) cast, and a
# dropped stack_pop result, build either way.
#   cmake -DCOMPILER=<cc> -DSTANDARD=c99|c11|c2x... -DWARN=ON|OFF -DSOURCE_DIR=<stack1> -P ...
cmake_minimum_required(VERSION 3.25)

set(wrong "")
foreach(mode library inline)
    set(flags -std=${STANDARD} -fsyntax-only -Werror -Wall -Wextra -Wpedantic
        -I${SOURCE_DIR}/src)
    if(mode STREQUAL "inline")
        list(APPEND flags -DSTACK1_INLINE)
    endif()
    foreach(drop none try_push try_pop peek peek_at)
        execute_process(COMMAND ${COMPILER} ${flags} -DDROP_${drop}
            ${CMAKE_CURRENT_LIST_DIR}/c_unused_result.c
            RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
        set(expect_failure OFF)
        if(WARN AND NOT drop STREQUAL "none")
            set(expect_failure ON)
        endif()
        if(expect_failure AND status EQUAL 0)
            string(APPEND wrong "\n  ${mode}, dropping stack_${drop}'s result: built clean")
        elseif(expect_failure AND NOT out MATCHES "unused-result|nodiscard|declared with attribute")
            string(APPEND wrong
                "\n  ${mode}, dropping stack_${drop}'s result failed otherwise:\n${out}")
        elseif(NOT expect_failure AND NOT status EQUAL 0)
            string(APPEND wrong "\n  ${mode}, ${drop} dropped: did not build:\n${out}")
        else()
            message(STATUS "${mode}, ${drop} dropped: ${status}")
        endif()
    endforeach()
endforeach()
if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "${COMPILER} -std=${STANDARD}:${wrong}")
endif()
