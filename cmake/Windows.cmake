# What the Windows build adds: its programs (the unit tests among them) run
# under Wine, each in the build's own prefix.

# The oldest Windows the program is promised to run on, by the name its users
# know: the read-mes say "Windows 7 and later", and the header check holds the
# program to it.
set(CLASSDEMO_PROMISED_WINDOWS 7)
# Its version, which the program's header names. Its manifest names it first,
# and the program imports nothing that it lacks.
set(CLASSDEMO_OLDEST_WINDOWS 6.1)

# Hardening, which the header check reads back: address-space layout
# randomisation with high entropy and data execution prevention, which
# binutils already sets for a PE program and are said here so that they stay;
# terminal-server aware, as Microsoft's linker marks a program unless told
# otherwise; and the compiler's stack protector with fortified string
# functions, both from libssp, which the static runtime carries (fortifying
# needs optimisation, and without the stack protector nothing links libssp).
add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2)
add_link_options(-fstack-protector-strong
                 LINKER:--dynamicbase,--high-entropy-va,--nxcompat,--tsaware)

# The licence's copyright line and the holder it names, which the version
# resource shows as the program's copyright and company.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" CLASSDEMO_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" CLASSDEMO_COPYRIGHT_HOLDER
       "${CLASSDEMO_COPYRIGHT}")
if(NOT CLASSDEMO_COPYRIGHT OR CLASSDEMO_COPYRIGHT_HOLDER STREQUAL CLASSDEMO_COPYRIGHT)
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\"")
endif()

set(CLASSDEMO_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine/prefix")
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine/run.sh;${CLASSDEMO_WINE_PREFIX}")
endif()

# Test lists are read when CTest starts rather than at build time, so that the
# build itself never needs Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The prefix is made once, as part of the build, before any test can race to
# make it.
if(CMAKE_CROSSCOMPILING)
    add_custom_command(
        OUTPUT "${CLASSDEMO_WINE_PREFIX}/.made"
        # Made again from scratch when its settings change.
        COMMAND ${CMAKE_COMMAND} -E rm -f "${CLASSDEMO_WINE_PREFIX}/.made"
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/wine/make-prefix.sh" "${CLASSDEMO_WINE_PREFIX}"
        DEPENDS "${CMAKE_CURRENT_LIST_DIR}/wine/make-prefix.sh"
                "${CMAKE_CURRENT_LIST_DIR}/wine/import-settings.sh"
                "${CMAKE_CURRENT_LIST_DIR}/wine/prefix.reg"
        COMMENT "Making the Wine prefix"
        VERBATIM)
    add_custom_target(wine_prefix ALL DEPENDS "${CLASSDEMO_WINE_PREFIX}/.made")
endif()
