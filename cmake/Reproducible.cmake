# Two builds of one commit give the same bytes, in whatever folder and at whatever time they are
# made: no path of the build machine, no clock time, in anything the build or CPack writes.

# The time that archives and packages carry: the commit's, unless the caller names one.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(CLASSDEMO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_package(Git QUIET)
    set(commit_time)
    if(GIT_EXECUTABLE)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # A new commit or checkout is a new time, so the build configures itself again.
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --absolute-git-dir
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${git_dir}/logs/HEAD")
            set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY
                CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
        endif()
    endif()
    if(commit_time MATCHES "^[0-9]+$")
        set(CLASSDEMO_SOURCE_DATE_EPOCH "${commit_time}")
    else()
        # Sources from an archive rather than a checkout: the time the archive gave them.
        file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" CLASSDEMO_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()

# CPack stamps every archive member, and the archive itself, with SOURCE_DATE_EPOCH when it is
# set; its generators read this file as they start. A zip keeps its times as local times, so
# CPack's clock is UTC's wherever it runs.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackSourceDate.cmake")
file(CONFIGURE OUTPUT "${CPACK_PROJECT_CONFIG_FILE}" CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @CLASSDEMO_SOURCE_DATE_EPOCH@)
endif()
set(ENV{TZ} UTC0)
]] @ONLY)

# Paths in debug information and in __FILE__ name the source tree and the build folder by
# the same short names everywhere. The later map wins where both match, as the build folder
# may lie inside the sources.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")

if(WIN32)
    # A PE header holds the link's time unless told not to.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
