# cmake -DPROGRAM=exe -DOBJDUMP=objdump -DNM=nm -DCXX=compiler -DPROMISED=name -DWORK=dir
#       -P CheckImports.cmake
#
# Fails if the program would not load on the oldest Windows it is promised for,
# PROMISED by name ("7" for Windows 7), or if it has lost its hardening. Its
# header must name that Windows' version, and every function it imports must
# exist there. Whether a function does is what the Windows headers say when
# they are asked for that version only: a newer function is not declared then.

cmake_minimum_required(VERSION 3.25)

# The version of each Windows by its name, as Microsoft numbers them.
set(version_of_Vista 6.0)
set(version_of_7 6.1)
set(version_of_8 6.2)
set(version_of_8.1 6.3)
set(version_of_10 10.0)
set(version_of_11 10.0)
if(NOT DEFINED version_of_${PROMISED})
    message(FATAL_ERROR "Windows ${PROMISED} is not one whose version is known here")
endif()
set(oldest ${version_of_${PROMISED}})

# The one list of what the headers cannot vouch for: the DLLs the program may
# import from at all, and of those the ones whose names no header declares.
# ADVAPI32 gives the stack protector its random guard.
set(allowed_dlls KERNEL32.dll USER32.dll GDI32.dll ADVAPI32.dll msvcrt.dll)
# The C runtime that every Windows has carried since NT 4; its entry points are
# the compiler runtime's own business and appear in no Windows header.
set(undeclared_dlls msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()

string(REPLACE "." ";" oldest_parts ${oldest})
list(GET oldest_parts 0 major)
list(GET oldest_parts 1 minor)
# objdump's names of the header's two version fields, and what they say.
foreach(field "Subsystem;subsystem" "OSystem;operating system")
    list(GET field 0 spelled)
    list(GET field 1 meaning)
    string(REGEX MATCH "Major${spelled}Version[ \t]+([0-9]+)" _ "${dump}")
    set(found_major ${CMAKE_MATCH_1})
    string(REGEX MATCH "Minor${spelled}Version[ \t]+([0-9]+)" _ "${dump}")
    if(NOT found_major STREQUAL major OR NOT CMAKE_MATCH_1 STREQUAL minor)
        message(SEND_ERROR "the header's ${meaning} version is ${found_major}.${CMAKE_MATCH_1}, "
                           "not ${oldest}, the version of Windows ${PROMISED}")
    endif()
endforeach()

# The header's hardening, each flag a bit of DllCharacteristics.
string(REGEX MATCH "DllCharacteristics[ \t]+([0-9a-fA-F]+)" _ "${dump}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "no DllCharacteristics in the header: the dump was not understood")
endif()
set(characteristics 0x${CMAKE_MATCH_1})
foreach(flag "0x0020;HIGH_ENTROPY_VA;high-entropy address-space layout randomisation"
             "0x0040;DYNAMIC_BASE;address-space layout randomisation"
             "0x0100;NX_COMPAT;data execution prevention"
             "0x8000;TERMINAL_SERVER_AWARE;no compatibility shims under Remote Desktop")
    list(GET flag 0 bit)
    list(GET flag 1 name)
    list(GET flag 2 meaning)
    math(EXPR set "${characteristics} & ${bit}")
    if(set EQUAL 0)
        message(SEND_ERROR "the header lacks IMAGE_DLLCHARACTERISTICS_${name} (${meaning})")
    endif()
endforeach()

# Code compiled with the stack protector reads its guard through a pointer of
# its own, which libssp, once linked, does not need.
execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
if(NOT symbols MATCHES "[ \t]\\.refptr\\.__stack_chk_guard\n")
    message(SEND_ERROR "no code of the program reads the stack protector's guard")
endif()

# The import tables: a "DLL Name:" line, a line that names the columns, then
# one line for each function up to a blank line. binutils 2.40 writes a function
# as its address, its hint in decimal and its name; 2.44 puts an ordinal column
# before the hint, "<none>" for a function imported by name, and writes the hint
# in hexadecimal. A function imported by ordinal has no name to check.
set(by_name "^[ \t]*[0-9a-f]+[ \t]+(<none>[ \t]+)?[0-9a-f]+[ \t]+([A-Za-z_][A-Za-z0-9_]*)$")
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
    elseif(NOT dll OR line MATCHES "^[ \t]*vma:")
        # Outside the tables, or the names of their columns.
    elseif(NOT line MATCHES "${by_name}")
        # Skipping such a line would let its function through unchecked.
        message(SEND_ERROR "an import from ${dll} that is not by a name the headers could vouch "
                           "for, or a dump not understood: ${line}")
    elseif(NOT dll IN_LIST undeclared_dlls)
        string(APPEND checked "using Imported${count} = decltype(&${CMAKE_MATCH_2}); // ${dll}\n")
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
    message(SEND_ERROR "imports that Windows ${PROMISED} lacks (look them up at run time): "
                       "${missing}\n${errors}")
endif()
message(STATUS "${count} imports checked against Windows ${PROMISED} (${oldest})")
