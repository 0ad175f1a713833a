# Checks that the C++ copies of the silent functions keep one definition across a program (run
# with cmake -P; the ELF objects follow the script on the command line):
#   cmake -DNM=nm [-DREQUIRE_COPY=ON] -P cxx_copies.cmake OBJECT...
# In every object that defines a copy (stack1::detail::stack_*), it is weak (W), so the linker
# keeps one; a local copy (t), which every object would hold for itself, fails. REQUIRE_COPY, for
# an unoptimised build, where every copy used is emitted, asks that some object define one, so
# that the check is seen to read them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)
script_arguments(objects)

set(wrong "")
set(copies 0)
foreach(object IN LISTS objects)
    run(defined "${NM}" -C --defined-only "${object}")
    string(REGEX MATCHALL "[^\n]* stack1::detail::stack_[a-z_]+[^\n]*" lines "${defined}")
    # gcc's own parts of a function ("[clone .part.0]", split out where it inlines the rest) are
    # local to the object that made them, and are not copies of the definition.
    list(FILTER lines EXCLUDE REGEX "\\[clone \\.")
    foreach(line IN LISTS lines)
        math(EXPR copies "${copies} + 1")
        if(NOT line MATCHES " W stack1::detail::")
            string(APPEND wrong "\n  ${object}: ${line}")
        endif()
    endforeach()
endforeach()
if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "copies of the silent functions that are not weak:${wrong}")
endif()
if(REQUIRE_COPY AND copies EQUAL 0)
    message(FATAL_ERROR "no object defines a copy of a silent function; is the check reading?")
endif()
message(STATUS "${copies} weak copies of the silent functions")
