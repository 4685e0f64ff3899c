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
