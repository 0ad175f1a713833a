# Checks what a library shows to the dynamic linker (run with cmake -P). Reads ELF shared objects
# with nm and objdump, and Windows DLLs with objdump.
#   -DLIBRARY=file -DNM=nm -DOBJDUMP=objdump -DHEADER=stack1.h
#   -DEXPORTS=api      the exported functions are exactly the header's STACK1_API functions
#   -DEXPORTS=caller   no exported function is one of the module's (stack_*, stack1_*)
#   -DCHECK_NEEDED=ON  the only libraries needed are the C library (ELF), or the DLLs that
#                      Windows ships, KERNEL32.dll and msvcrt.dll (PE)
#   -DSONAME=name      the ELF library's SONAME is exactly this
cmake_minimum_required(VERSION 3.25)

file(READ "${HEADER}" header)
string(REGEX MATCHALL "STACK1_(API|INLINABLE)[^;({]*[ *](stack1?_[a-z_]+)\\(" api_functions
    "${header}")
list(TRANSFORM api_functions REPLACE ".*[ *](stack1?_[a-z_]+)\\($" "\\1")
list(REMOVE_DUPLICATES api_functions)
list(SORT api_functions)
if(api_functions STREQUAL "")
    message(FATAL_ERROR "no STACK1_API function found in ${HEADER}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

run(dump "${OBJDUMP}" -p "${LIBRARY}")
if(dump MATCHES "file format pe")
    # The export table lists "[ordinal] name" lines after its name pointer table heading.
    string(REGEX REPLACE ".*\\[Ordinal/Name Pointer\\] Table[^\n]*\n" "" table "${dump}")
    string(REGEX MATCHALL "\n?\t\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_@]*" exported "\n${table}")
    list(TRANSFORM exported REPLACE ".*\\] " "")
    string(REGEX MATCHALL "DLL Name: [^\n]+" needed "${dump}")
    list(TRANSFORM needed REPLACE "DLL Name: " "")
    set(allowed_needed "^(KERNEL32|msvcrt)\\.dll$")
else()
    run(symbols "${NM}" -D --defined-only "${LIBRARY}")
    string(REGEX MATCHALL "[^\n]+" exported "${symbols}")
    list(TRANSFORM exported REPLACE "^.* " "")
    string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dump}")
    list(TRANSFORM needed REPLACE "NEEDED +" "")
    set(allowed_needed "^libc\\.so\\.[0-9]+$")
endif()
list(SORT exported)

if(EXPORTS STREQUAL "api")
    if(NOT exported STREQUAL api_functions)
        message(FATAL_ERROR
            "${LIBRARY} exports\n  ${exported}\nexpected exactly\n  ${api_functions}")
    endif()
elseif(EXPORTS STREQUAL "caller")
    set(leaked "${exported}")
    list(FILTER leaked INCLUDE REGEX "^stack1?_")
    if(leaked)
        message(FATAL_ERROR "${LIBRARY} re-exports the module's functions: ${leaked}")
    endif()
else()
    message(FATAL_ERROR "EXPORTS must be api or caller")
endif()

if(CHECK_NEEDED)
    foreach(library IN LISTS needed)
        if(NOT library MATCHES "${allowed_needed}")
            message(FATAL_ERROR "${LIBRARY} needs ${needed}; only ${allowed_needed} may be")
        endif()
    endforeach()
endif()
if(DEFINED SONAME)
    string(REGEX MATCH "SONAME +[^\n]+" soname "${dump}")
    string(REGEX REPLACE "SONAME +" "" soname "${soname}")
    if(NOT soname STREQUAL SONAME)
        message(FATAL_ERROR "${LIBRARY} has SONAME '${soname}'; expected '${SONAME}'")
    endif()
endif()
message(STATUS "${LIBRARY}: exports [${exported}], needs [${needed}]")
