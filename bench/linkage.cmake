# Checks how PROGRAM reaches each of FUNCTIONS: through its PLT when LIBRARY is a shared object
# (TYPE SHARED_LIBRARY), so that the program defines none of them and calls each as NAME@plt;
# by a direct call to its own copy when LIBRARY is an archive (TYPE STATIC_LIBRARY), or with no
# call at all where link-time optimisation inlined it; never through a PLT.
#   cmake -DOBJDUMP=objdump -DPROGRAM=round_count -DLIBRARY=libstack1_x.so -DTYPE=SHARED_LIBRARY
#         -DFUNCTIONS=stack_try_push;... [-DINLINED=ON] -P linkage.cmake
# INLINED (an LTO build) lets a static variant's functions be inlined into the program.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "${PROGRAM}" OUTPUT_VARIABLE code
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${OBJDUMP} -d ${PROGRAM}")
endif()
set(wrong "")
foreach(name IN LISTS FUNCTIONS)
    string(FIND "${code}" "<${name}@plt>:" plt_entry)
    string(REGEX MATCH "call[^\n]*<${name}@plt>" plt_call "${code}")
    string(REGEX MATCH "\n[0-9a-f]+ <${name}>:" defined "${code}")
    string(REGEX MATCH "call[^\n]*<${name}>" direct_call "${code}")
    if(TYPE STREQUAL "SHARED_LIBRARY" AND (NOT plt_call OR defined))
        list(APPEND wrong "${name} (a call through the PLT: '${plt_call}', a copy: '${defined}')")
    elseif(TYPE STREQUAL "STATIC_LIBRARY" AND (NOT plt_entry EQUAL -1 OR plt_call OR
            (NOT direct_call AND NOT INLINED)))
        list(APPEND wrong "${name} (a direct call: '${direct_call}', a PLT entry at ${plt_entry})")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "${PROGRAM} does not reach ${LIBRARY} (${TYPE}) as it is linked: "
        "${wrong}")
endif()
