# Splits a compile database so that each translation unit can be checked on its own (run with
# cmake -P): a file compiled N ways (the library and its copies, a suite built twice) has its
# k-th compile command in OUT/k/compile_commands.json, and one line "OUT/k FILE" is printed for
# each, so that clang-tidy runs them side by side rather than one after another.
#   -DDATABASE=build/asan/compile_commands.json -DOUT=build/ci-tidy
cmake_minimum_required(VERSION 3.25)

file(READ "${DATABASE}" database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(parts 0)
foreach(index RANGE ${last})
    string(JSON entry GET "${database}" ${index})
    string(JSON file GET "${entry}" file)
    string(MAKE_C_IDENTIFIER "${file}" key)
    if(NOT DEFINED seen_${key})
        set(seen_${key} 0)
    endif()
    math(EXPR seen_${key} "${seen_${key}} + 1")
    set(part ${seen_${key}})
    if(part GREATER parts)
        set(parts ${part})
        set(json_${part} "[]")
        set(length_${part} 0)
    endif()
    string(JSON json_${part} SET "${json_${part}}" ${length_${part}} "${entry}")
    math(EXPR length_${part} "${length_${part}} + 1")
    list(APPEND lines "${OUT}/${part} ${file}")
endforeach()
foreach(part RANGE 1 ${parts})
    file(WRITE "${OUT}/${part}/compile_commands.json" "${json_${part}}\n")
endforeach()
list(JOIN lines "\n" lines)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
