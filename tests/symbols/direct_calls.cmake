# Checks that a shared library calls its own functions directly, never through its PLT, so that
# stack_push and stack_pop inline (or at least call) the silent functions they are built on, as
# a library built without semantic interposition does (run with cmake -P):
#   cmake -DLIBRARY=libstack1.so -DOBJDUMP=objdump -P direct_calls.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

run(code "${OBJDUMP}" -d --no-show-raw-insn "${LIBRARY}")
foreach(function stack_push stack_pop)
    if(NOT code MATCHES "<${function}>:")
        message(FATAL_ERROR "no code of ${function} found in ${LIBRARY}")
    endif()
endforeach()
string(REGEX MATCHALL "[^\n]*(call|jmp)[^\n]*<stack1?_[a-z_]+@plt>" through_plt "${code}")
if(through_plt)
    string(REPLACE ";" "\n  " through_plt "${through_plt}")
    message(FATAL_ERROR "${LIBRARY} calls its own functions through its PLT:\n  ${through_plt}")
endif()
message(STATUS "${LIBRARY}: no call of its own functions goes through the PLT")
