# What the Windows build adds: its programs (the unit tests among them) run
# under Wine, each in the build's own prefix.

# The oldest Windows the program runs on, Windows 7 (version 6.1): its header
# says so, its manifest names it first, and it imports nothing Windows 7 lacks.
set(CLASSDEMO_OLDEST_WINDOWS 6.1)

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
