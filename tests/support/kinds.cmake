# One helper per kind of test. Each names its tests, gives them their label, and builds what they
# run; the folders under tests/ call them.

# Each GoogleTest case, and the discovery of the cases, runs through gtest_run.sh, then the
# emulator of a cross build: gtest_run.sh fails a case whose process ended before GoogleTest
# finished, so a function that calls exit(0) cannot pass a test. A failed case fails on its
# output too, not only on the status an emulator hands back, or a program that quit with status 0
# after GoogleTest finished could pass.
set(stack1_gtest_run ${CMAKE_CURRENT_LIST_DIR}/gtest_run.sh)
if(stack1_host_files)
    list(APPEND stack1_gtest_run --drive=${stack1_host_files})
endif()
list(APPEND stack1_gtest_run ${CMAKE_CROSSCOMPILING_EMULATOR})
set(stack1_gtest_failed "\\[  FAILED  \\]")
set(stack1_expect ${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

# stack1_gtest_suite(TARGET LABEL [PREFIX NAME] SOURCES FILE... [LIBRARIES LIBRARY...]
#                    [DEFINITIONS DEFINITION...]): a GoogleTest program and its cases as CTest
# tests, labelled LABEL; a second build of the same cases (the inline one) names them NAME* so
# that no name repeats. Discovery may be the first program an emulator starts, and wine sets up
# its prefix then. Every program is listed in STACK1_GTEST_PROGRAMS, whose cases
# Harness.EveryCaseOfEveryTestProgramIsRegistered holds to what CTest registered.
function(stack1_gtest_suite target label)
    cmake_parse_arguments(PARSE_ARGV 2 suite "" "PREFIX" "SOURCES;LIBRARIES;DEFINITIONS")
    add_executable(${target} ${suite_SOURCES})
    target_link_libraries(${target} PRIVATE ${suite_LIBRARIES} GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE ${suite_DEFINITIONS})
    stack1_own_target(${target})
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${stack1_gtest_run})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        TEST_PREFIX "${suite_PREFIX}"
        PROPERTIES LABELS ${label} FAIL_REGULAR_EXPRESSION "${stack1_gtest_failed}")
    set_property(GLOBAL APPEND PROPERTY STACK1_GTEST_PROGRAMS ${target})
endfunction()

# stack1_process_test(NAME LABEL [STATUS N|nonzero] [LAST_LINE TEXT] [ONE_ERROR] [MATCH REGEX...]
#                     [ENVIRONMENT VAR=VALUE...] COMMAND ...): runs the command and checks its
# status (0 unless told), its output and its last line, as expect.cmake describes.
function(stack1_process_test name label)
    cmake_parse_arguments(PARSE_ARGV 2 run "ONE_ERROR" "STATUS;LAST_LINE"
        "MATCH;ENVIRONMENT;COMMAND")
    set(checks -DONE_ERROR=${run_ONE_ERROR})
    if(DEFINED run_STATUS)
        list(APPEND checks -DSTATUS=${run_STATUS})
    endif()
    if(DEFINED run_LAST_LINE)
        list(APPEND checks -DLAST_LINE=${run_LAST_LINE})
    endif()
    if(run_MATCH)
        list(APPEND checks "-DMATCH=${run_MATCH}")
    endif()
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${run_COMMAND}" ${checks} -P ${stack1_expect})
    set_tests_properties(${name} PROPERTIES LABELS ${label})
    if(run_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${run_ENVIRONMENT}")
    endif()
endfunction()

# stack1_compile_check(NAME SOURCE STANDARD [OPTION...]): SOURCE compiled on its own as
# C++STANDARD, with the project's warnings as errors; the build fails when it does not compile.
function(stack1_compile_check name source standard)
    add_library(${name} OBJECT ${source})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    set_target_properties(${name} PROPERTIES
        CXX_STANDARD ${standard} CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
    target_compile_options(${name} PRIVATE -Werror ${ARGN})
    stack1_own_target(${name})
endfunction()

# stack1_compile_fails(NAME LABEL SOURCE [ONE_ERROR] MATCH REGEX... FLAGS FLAG...): SOURCE, given
# to the C++ compiler with FLAGS and the header's folder, must fail to compile, and for the
# reasons MATCH names.
function(stack1_compile_fails name label source)
    cmake_parse_arguments(PARSE_ARGV 3 compile "ONE_ERROR" "" "MATCH;FLAGS")
    set(one_error "")
    if(compile_ONE_ERROR)
        set(one_error ONE_ERROR)
    endif()
    stack1_process_test(${name} ${label} STATUS nonzero ${one_error} MATCH ${compile_MATCH}
        COMMAND ${CMAKE_CXX_COMPILER} ${compile_FLAGS} -fsyntax-only -I${PROJECT_SOURCE_DIR}/src
            ${source})
endfunction()

# stack1_script_test(NAME LABEL SCRIPT [DEFINE VAR=VALUE...] [ARGS ARGUMENT...]): a check written
# as a cmake -P script, given -DVAR=VALUE for each DEFINE and ARGS after the script.
function(stack1_script_test name label script)
    cmake_parse_arguments(PARSE_ARGV 3 script "" "" "DEFINE;ARGS")
    list(TRANSFORM script_DEFINE PREPEND "-D")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} ${script_DEFINE} -P ${script} ${script_ARGS})
    set_tests_properties(${name} PROPERTIES LABELS ${label})
endfunction()

# stack1_memcheck(NAME TARGET [GTEST] [STATUS N]): TARGET under valgrind memcheck, in a build
# without sanitizers: any memory error, any leak and any block still reachable at exit fails the
# test. A GoogleTest program runs through gtest_run.sh and fails on a failed case's output, as
# its cases do one by one; memcheck's own failure status (99) is never a program's expected one.
function(stack1_memcheck name target)
    cmake_parse_arguments(PARSE_ARGV 2 memcheck "GTEST" "STATUS" "")
    set(memcheck ${VALGRIND_COMMAND} --quiet --error-exitcode=99 --leak-check=full
        --show-leak-kinds=all --errors-for-leak-kinds=all --track-origins=yes)
    if(memcheck_GTEST)
        add_test(NAME ${name} COMMAND ${stack1_gtest_run} ${memcheck} $<TARGET_FILE:${target}>)
        set_tests_properties(${name} PROPERTIES LABELS memcheck
            FAIL_REGULAR_EXPRESSION "${stack1_gtest_failed}")
    else()
        if(NOT DEFINED memcheck_STATUS)
            set(memcheck_STATUS 0)
        endif()
        stack1_process_test(${name} memcheck STATUS ${memcheck_STATUS}
            COMMAND ${memcheck} $<TARGET_FILE:${target}>)
    endif()
endfunction()
