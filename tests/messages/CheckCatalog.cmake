# cmake -DSOURCES=<the tree> -DCATALOG=<language>.po -DWORK=<folder> -DXGETTEXT=... -DMSGMERGE=...
#       -DMSGATTRIB=... -DMSGFMT=... -P CheckCatalog.cmake
# Fails when a message of the sources has no translation in the catalog, when the catalog
# translates one the sources no longer have, or when a translation drops or adds a mark.
file(MAKE_DIRECTORY ${WORK})
file(GLOB_RECURSE sources RELATIVE ${SOURCES} ${SOURCES}/platform/*.cpp)
list(SORT sources)
# How the sources mark a wording: forms::Phrase in the layer and the backends, the wording a
# layout's value is not one of (PropertyBeingSet::Looked), and the Qt backend's Translated.
execute_process(
    COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=Phrase
            --keyword=Looked:2 --keyword=Translated --flag=Phrase:1:qt-format
            --flag=Looked:2:qt-format --flag=Translated:1:qt-format --qt
            --output=${WORK}/messages.pot ${sources}
    WORKING_DIRECTORY ${SOURCES}
    RESULT_VARIABLE failed ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "xgettext failed: ${said}")
endif()
execute_process(
    COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --output-file=${WORK}/merged.po ${CATALOG}
            ${WORK}/messages.pot
    RESULT_VARIABLE failed ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "msgmerge failed: ${said}")
endif()
foreach(kind IN ITEMS untranslated only-obsolete only-fuzzy)
    execute_process(COMMAND ${MSGATTRIB} --${kind} --no-wrap ${WORK}/merged.po
                    OUTPUT_VARIABLE found RESULT_VARIABLE failed)
    string(REGEX MATCHALL "(#~ )?msgid \"[^\n]+\"" entries "${found}")
    if(failed OR entries)
        list(JOIN entries "\n  " entries)
        message(FATAL_ERROR "${CATALOG}, ${kind}:\n  ${entries}")
    endif()
endforeach()
# The marks (%1, %2 ...) that the English has and the translation has not, or the other way.
execute_process(COMMAND ${MSGFMT} --check-format --output-file=/dev/null ${WORK}/merged.po
                RESULT_VARIABLE failed ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "${CATALOG}: ${said}")
endif()
message(STATUS "${CATALOG}: every message of the sources is translated")
