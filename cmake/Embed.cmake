# classdemo_version_numbers(variable): the project's version as the four numbers that a
# Windows version resource and manifest hold.
function(classdemo_version_numbers variable)
    string(REGEX MATCHALL "[0-9]+" numbers "${PROJECT_VERSION}.0.0.0")
    list(SUBLIST numbers 0 4 numbers)
    set(${variable} ${numbers} PARENT_SCOPE)
endfunction()

# classdemo_manifest(file): writes the program's manifest, resources/classdemo.manifest, to
# `file`, naming the project's version.
function(classdemo_manifest file)
    classdemo_version_numbers(numbers)
    list(JOIN numbers "." CLASSDEMO_VERSION_DOTTED)
    configure_file("${PROJECT_SOURCE_DIR}/resources/classdemo.manifest" "${file}" @ONLY)
endfunction()

# classdemo_program_resources(target LAYOUT file): builds the program's
# resources into `target`: `file` as the main window's layout TFORM1 and
# resources/MAINICON.ico as the icon MAINICON. The backend finds them by name:
# the executable's own resources where it has a resource script (Windows),
# compiled-in data elsewhere. With AS_DATA they are compiled-in data everywhere,
# for tests whose backend records instead of asking the system.
function(classdemo_program_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "AS_DATA" "LAYOUT" "")
    if(NOT arg_LAYOUT)
        message(FATAL_ERROR "classdemo_program_resources: LAYOUT is required")
    endif()
    get_filename_component(layout "${arg_LAYOUT}" ABSOLUTE)
    set(icon "${PROJECT_SOURCE_DIR}/resources/MAINICON.ico")
    if(CLASSDEMO_BACKEND_RESOURCE_SCRIPT AND NOT arg_AS_DATA)
        # With the manifest and the version information, which only Windows reads.
        set(CLASSDEMO_LAYOUT "${layout}")
        set(CLASSDEMO_ICON "${icon}")
        set(CLASSDEMO_MANIFEST "${CMAKE_CURRENT_BINARY_DIR}/resources/${target}/program.manifest")
        classdemo_manifest("${CLASSDEMO_MANIFEST}")
        set(CLASSDEMO_TARGET "${target}")
        classdemo_version_numbers(version_numbers)
        list(JOIN version_numbers ", " CLASSDEMO_VERSION_NUMBERS)
        set(script "${CMAKE_CURRENT_BINARY_DIR}/resources/${target}/program.rc")
        configure_file("${PROJECT_SOURCE_DIR}/resources/classdemo.rc.in" "${script}" @ONLY)
        target_sources(${target} PRIVATE "${script}")
        # windres reads these itself, so the build has to be told about them.
        set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS
            "${layout};${icon};${CLASSDEMO_MANIFEST}")
    else()
        classdemo_embed_resources(${target} TFORM1 "${layout}" MAINICON "${icon}")
    endif()
endfunction()

# classdemo_embed_resources(target NAME file [NAME file]...): builds each `file`
# into `target` as the resource NAME, found at run time with
# forms::backend::EmbeddedResource("NAME"), which the generated source defines
# over a table of them. It compiles apart from the target's own sources, which
# so never see the backend's headers.
function(classdemo_embed_resources target)
    set(arguments ${ARGN})
    set(sources)
    set(pairs)
    while(arguments)
        list(POP_FRONT arguments name file)
        get_filename_component(source "${file}" ABSOLUTE)
        list(APPEND sources "${source}")
        list(APPEND pairs "${name}=${source}")
    endwhile()
    string(REPLACE ";" "|" pairs "${pairs}")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/resources/${target}/EmbeddedResources.cpp")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND ${CMAKE_COMMAND} "-DRESOURCES=${pairs}" -DOUTPUT=${generated}
                -P "${CLASSDEMO_EMBED_SCRIPT}"
        DEPENDS ${sources} "${CLASSDEMO_EMBED_SCRIPT}"
        COMMENT "Embedding resources in ${target}"
        VERBATIM)
    set(resources ${target}_resources)
    add_library(${resources} OBJECT "${generated}")
    target_link_libraries(${resources} PRIVATE forms_backend)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${resources}>)
endfunction()

set(CLASSDEMO_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedResource.cmake")
