# The window system backends: the one list that the build and the layering check
# (scripts/check-includes.py) read. Each entry names
#   FOLDER   where the backend lives; its CMakeLists.txt makes LIBRARY and START
#   LIBRARY  the target that carries the backend into a program
#   START    the target with its start-up code: main, making its platform and entering WinMain
#   WHEN     the condition under which it builds, as `if()` reads it; always, without one
#   PROGRAM  the program can be built on it, and CLASSDEMO_BACKEND may name it
#   RESOURCE_SCRIPT  the program's layout and icon are the executable's own resources, written
#            in a resource script; otherwise they are compiled-in data
#   TESTS    the folders of tests that only a program on it has, its packages' among them
#   PACKAGE  the folder that installs and packages a program on it
#   BENCH    the folder of the benchmarks of a program on it, beside their floors
#   TOOLS    the folders under tools/ that its tests and benchmarks build on
#   DRIVER   the Python package under tools/ with which its tests and benchmarks drive a
#            program on it from outside, on a private desktop
# A build builds every backend whose condition holds, and the program on one of them. Every key
# but FOLDER, LIBRARY and START may be left out: a program on the backend then has none.
function(classdemo_backend name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PROGRAM;RESOURCE_SCRIPT"
                          "FOLDER;LIBRARY;START;PACKAGE;BENCH;DRIVER" "WHEN;TESTS;TOOLS")
    set(holds TRUE)
    if(arg_WHEN)
        cmake_language(EVAL CODE "if(NOT (${arg_WHEN}))\nset(holds FALSE)\nendif()")
    endif()
    if(NOT holds)
        return()
    endif()
    foreach(key IN ITEMS FOLDER LIBRARY START RESOURCE_SCRIPT TESTS PACKAGE BENCH TOOLS DRIVER)
        set(CLASSDEMO_BACKEND_${name}_${key} "${arg_${key}}" PARENT_SCOPE)
    endforeach()
    set(CLASSDEMO_BACKENDS ${CLASSDEMO_BACKENDS} ${name} PARENT_SCOPE)
    if(arg_PROGRAM)
        set(classdemo_program_backends ${classdemo_program_backends} ${name} PARENT_SCOPE)
    endif()
endfunction()

set(CLASSDEMO_BACKENDS)
set(classdemo_program_backends)

# With no window system: it keeps what the layer asks of it. The tests of the layer and of the
# program run on it, and so does classdemo-null.
classdemo_backend(null
    FOLDER platform/null LIBRARY null_backend START null_program_start)
# The Linux desktop, on Qt 6 Widgets.
classdemo_backend(qt
    FOLDER platform/qt LIBRARY qt_backend START qt_program_start
    WHEN NOT WIN32
    PROGRAM TESTS tests/gui tests/desktop tests/release/linux PACKAGE packaging/linux BENCH bench
    DRIVER tools/desktop_driver)
# Windows, on USER32 and GDI.
classdemo_backend(win32
    FOLDER platform/win32 LIBRARY win32_backend START win32_program_start
    WHEN WIN32
    PROGRAM RESOURCE_SCRIPT TESTS tests/win32 tests/release/windows PACKAGE packaging/windows
    BENCH bench/win32 TOOLS tools/winprogram)

# The program's backend: the first of the list that builds here, unless the cache names another.
list(GET classdemo_program_backends 0 classdemo_default_backend)
set(CLASSDEMO_BACKEND ${classdemo_default_backend} CACHE STRING "The program's window system backend")
set_property(CACHE CLASSDEMO_BACKEND PROPERTY STRINGS ${classdemo_program_backends})
if(NOT CLASSDEMO_BACKEND IN_LIST classdemo_program_backends)
    list(JOIN classdemo_program_backends " or " choices)
    message(FATAL_ERROR "CLASSDEMO_BACKEND must be ${choices} here, not '${CLASSDEMO_BACKEND}'")
endif()
set(CLASSDEMO_BACKEND_TARGET ${CLASSDEMO_BACKEND_${CLASSDEMO_BACKEND}_LIBRARY})
set(CLASSDEMO_START_TARGET ${CLASSDEMO_BACKEND_${CLASSDEMO_BACKEND}_START})
foreach(key IN ITEMS RESOURCE_SCRIPT TESTS PACKAGE BENCH TOOLS DRIVER)
    set(CLASSDEMO_BACKEND_${key} ${CLASSDEMO_BACKEND_${CLASSDEMO_BACKEND}_${key}})
endforeach()
