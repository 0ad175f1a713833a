# Runs PROGRAM --checksums and fails unless it prints exactly the lines of EXPECTED. The expected
# checksums are not taken from any contestant: a round from base b sums to 100 b + 4950, and
# the mixed runs' sums come from replaying each mixed sequence's definition on a model stack.
#   cmake -DPROGRAM=round_count -DEXPECTED=checksums.txt -P checksums.cmake
execute_process(COMMAND "${PROGRAM}" --checksums OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
    message(FATAL_ERROR "round_count --checksums (status ${status}) printed\n${actual}"
        "where the expected checksums are\n${expected}")
endif()
