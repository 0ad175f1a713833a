# Checks that the call floor is compiled exactly as the library is: in COMMANDS (a CMake
# compile_commands.json), the command that compiles bench/call_floor.cpp into LIBRARY is the one
# that compiles src/stack1.cpp into it, but for the source and object names. With -DTREE=TARGET,
# the library's own command must also be that of TARGET's src/stack1.cpp, but for its object's
# folder, so that the variant is the library as the tree builds it.
#   cmake -DCOMMANDS=compile_commands.json -DLIBRARY=bench_stack1_x [-DTREE=stack1]
#         -P same_flags.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${COMMANDS}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
# command_of(VAR TARGET SUFFIX): TARGET's command for its source ending in SUFFIX, with the
# source, the object and the target's folder taken out.
function(command_of var target suffix)
    foreach(i RANGE ${last})
        string(JSON file GET "${json}" ${i} file)
        string(JSON command GET "${json}" ${i} command)
        string(FIND "${command}" "/${target}.dir/" in_target)
        if(in_target GREATER -1 AND file MATCHES "${suffix}$")
            string(REPLACE "${file}" "SOURCE" command "${command}")
            string(REGEX REPLACE "-o [^ ]+" "-o OBJECT" command "${command}")
            string(REGEX REPLACE "[^ ]*/${target}\\.dir/[^ ]*" "OBJECT" command "${command}")
            set(${var} "${command}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${COMMANDS} holds no command for ${suffix} in ${target}")
endfunction()
command_of(library ${LIBRARY} "/src/stack1\\.cpp")
command_of(floor ${LIBRARY} "/bench/call_floor\\.cpp")
if(NOT floor STREQUAL library)
    message(FATAL_ERROR "the call floor of ${LIBRARY} is compiled as\n  ${floor}\n"
        "where its library is compiled as\n  ${library}")
endif()
if(TREE)
    command_of(tree ${TREE} "/src/stack1\\.cpp")
    if(NOT tree STREQUAL library)
        message(FATAL_ERROR "${LIBRARY} is compiled as\n  ${library}\n"
            "where the tree's library ${TREE} is compiled as\n  ${tree}")
    endif()
endif()
