# classdemo_embed_resource(target NAME file): builds `file` into `target` as the
# resource NAME, found at run time with forms::FindResource("NAME").
function(classdemo_embed_resource target name file)
    get_filename_component(source "${file}" ABSOLUTE)
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/resources/${name}.cpp")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DSOURCE=${source} -DOUTPUT=${generated}
                -P "${CLASSDEMO_EMBED_SCRIPT}"
        DEPENDS "${source}" "${CLASSDEMO_EMBED_SCRIPT}"
        COMMENT "Embedding ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE "${generated}")
    target_link_libraries(${target} PRIVATE forms)
endfunction()

set(CLASSDEMO_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedResource.cmake")

# classdemo_program_resources(target layout): the program's own resources in
# `target`: `layout` as TFORM1 and resources/MAINICON.ico as MAINICON. A Windows
# build compiles them with windres as the system's resources, together with
# the manifest and the version information.
function(classdemo_program_resources target layout)
    get_filename_component(CLASSDEMO_LAYOUT "${layout}" ABSOLUTE)
    set(CLASSDEMO_ICON "${PROJECT_SOURCE_DIR}/resources/MAINICON.ico")
    if(WIN32)
        set(CLASSDEMO_MANIFEST "${PROJECT_SOURCE_DIR}/resources/classdemo.manifest")
        set(CLASSDEMO_TARGET "${target}")
        set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
        configure_file("${PROJECT_SOURCE_DIR}/resources/classdemo.rc.in" "${script}" @ONLY)
        # windres reads these itself, so the build has to be told about them.
        set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS
            "${CLASSDEMO_ICON};${CLASSDEMO_LAYOUT};${CLASSDEMO_MANIFEST}")
        target_sources(${target} PRIVATE "${script}")
    else()
        classdemo_embed_resource(${target} TFORM1 "${CLASSDEMO_LAYOUT}")
        classdemo_embed_resource(${target} MAINICON "${CLASSDEMO_ICON}")
    endif()
endfunction()
