# Runs the harness's instruction counts alone, once for each program under the small font set,
# and checks that it finished and printed their table. The counts are not looked at.
execute_process(
    COMMAND ${HARNESS} --rounds 0 --demonstrations none --fonts small --instructions 1
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 280)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the harness failed (${result}):\n${errors}")
endif()
foreach(expected "Instructions counted under callgrind" "exec -> drawn, idle (M)"
                 "press -> box, idle (M)" "again: press -> box (M)" "classdemo / qt-floor")
    string(FIND "${output}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the harness printed no \"${expected}\"")
    endif()
endforeach()
