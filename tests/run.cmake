# run(OUTPUT COMMAND...): runs the command and sets OUTPUT to what it printed; stops the script,
# naming the command, when it fails. Included by the cmake -P checks of this folder.
function(run output)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()
