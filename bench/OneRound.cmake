# Runs the harness for one round with no warm-up and a few demonstrations, under both font
# sets, and checks that it finished and printed its tables. Times are not looked at; the
# instructions are counted by Bench.OneCountRuns.
execute_process(
    COMMAND ${HARNESS} --rounds 1 --warm-ups 0 --quiet 150 --demonstrations 2,4 --instructions 0
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 110)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the harness failed (${result}):\n${errors}")
endif()
foreach(expected "exec -> drawing done" "press -> box drawn" "classdemo / qt-floor"
                 "classdemo / xlib-floor" "resident when drawn" "growth 2 -> 4"
                 "Under small fonts:" "Under desktop fonts:" "program's under small fonts")
    string(FIND "${output}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the harness printed no \"${expected}\"")
    endif()
endforeach()
