# Runs PROGRAM --checksums and fails unless it prints exactly the lines of EXPECTED, or with
# -DSUBSET=ON (a program that times one library variant and its peers) some of them, stack1-try's
# and call-floor's among them. The expected checksums are not taken from any contestant: a round
# from base b sums to 100 b + 4950, and the other workloads' sums come from replaying each
# sequence's definition (its generator, and the calculator's or the search's steps) on a model.
#   cmake -DPROGRAM=round_count -DEXPECTED=checksums.txt [-DSUBSET=ON] -P checksums.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}" --checksums OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(SUBSET AND status EQUAL 0)
    string(REPLACE "\n" ";" printed "${actual}")
    string(REPLACE "\n" ";" known "${expected}")
    list(REMOVE_ITEM printed "")
    set(ok ON)
    foreach(line IN LISTS printed)
        if(NOT line IN_LIST known)
            set(ok OFF)
        endif()
    endforeach()
    string(FIND "\n${actual}" "\nstack1-try " try)
    string(FIND "\n${actual}" "\ncall-floor " floor)
    if(ok AND try GREATER -1 AND floor GREATER -1)
        return()
    endif()
elseif(status EQUAL 0 AND actual STREQUAL expected)
    return()
endif()
message(FATAL_ERROR "${PROGRAM} --checksums (status ${status}) printed\n${actual}"
    "where the expected checksums are\n${expected}")
