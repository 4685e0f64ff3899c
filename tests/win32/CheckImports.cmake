# cmake -DPROGRAM=exe -DOBJDUMP=objdump -DCXX=compiler -DOLDEST=major.minor -DWORK=dir -P CheckImports.cmake
#
# Fails if the program would not load on the oldest Windows it is for: its
# header must name that version, and every function it imports must exist
# there. Whether a function does is what the Windows headers say when they are
# asked for that version only: a newer function is not declared then.

cmake_minimum_required(VERSION 3.25)

# The one list of what the headers cannot vouch for: the DLLs the program may
# import from at all, and of those the ones whose names no header declares.
set(allowed_dlls KERNEL32.dll USER32.dll GDI32.dll msvcrt.dll)
# The C runtime that every Windows has carried since NT 4; its entry points are
# the compiler runtime's own business and appear in no Windows header.
set(undeclared_dlls msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()

string(REPLACE "." ";" oldest ${OLDEST})
list(GET oldest 0 major)
list(GET oldest 1 minor)
# objdump's names of the header's two version fields, and what they say.
foreach(field "Subsystem;subsystem" "OSystem;operating system")
    list(GET field 0 spelled)
    list(GET field 1 meaning)
    string(REGEX MATCH "Major${spelled}Version[ \t]+([0-9]+)" _ "${dump}")
    set(found_major ${CMAKE_MATCH_1})
    string(REGEX MATCH "Minor${spelled}Version[ \t]+([0-9]+)" _ "${dump}")
    if(NOT found_major STREQUAL major OR NOT CMAKE_MATCH_1 STREQUAL minor)
        message(SEND_ERROR "the header's ${meaning} version is ${found_major}.${CMAKE_MATCH_1}, "
                           "not ${OLDEST}, the oldest Windows the program is for")
    endif()
endforeach()

# The import tables: a "DLL Name:" line, then one line for each function
# (address, hint, name) up to a blank line.
string(REPLACE ";" "," dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
set(dll "")
set(checked "#include <windows.h>\n")
set(count 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*DLL Name: (.+)$")
        set(dll ${CMAKE_MATCH_1})
        if(NOT dll IN_LIST allowed_dlls)
            message(SEND_ERROR "imports from ${dll}, which is not one of: ${allowed_dlls}")
        endif()
    elseif(line STREQUAL "")
        set(dll "")
    elseif(dll AND NOT dll IN_LIST undeclared_dlls AND
           line MATCHES "^[ \t]*[0-9a-f]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_]*)$")
        string(APPEND checked "using Imported${count} = decltype(&${CMAKE_MATCH_1}); // ${dll}\n")
        math(EXPR count "${count} + 1")
    endif()
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "no imports found in ${PROGRAM}: the dump was not understood")
endif()

math(EXPR version "(${major} << 8) + ${minor}" OUTPUT_FORMAT HEXADECIMAL)
file(WRITE ${WORK}/Imports.cpp "${checked}")
execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -D_WIN32_WINNT=${version} -DWINVER=${version}
            ${WORK}/Imports.cpp
    ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
    string(REGEX MATCHALL "'[A-Za-z0-9_]+' was not declared|‘[A-Za-z0-9_]+’ was not declared"
           missing "${errors}")
    message(SEND_ERROR "imports that Windows ${OLDEST} lacks (look them up at run time): "
                       "${missing}\n${errors}")
endif()
message(STATUS "${count} imports checked against Windows ${OLDEST}")
