# Debian ships GoogleTest built for Linux only; a cross build compiles it from
# Debian's source package (googletest) with its own compiler.
set(CLASSDEMO_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built with the cross compiler")
if(NOT EXISTS "${CLASSDEMO_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest's sources are not at ${CLASSDEMO_GOOGLETEST_SOURCE}: "
                        "install the Debian package googletest (scripts/setup.sh does).")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${CLASSDEMO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Our configuration hook for it: see the header in cmake/googletest.
target_include_directories(gtest BEFORE PUBLIC ${CMAKE_CURRENT_LIST_DIR}/googletest)
