# The flags a Debian package is built with under hardening=+all, added to whatever the packager
# gave in CXXFLAGS and LDFLAGS. The set below is the floor. Where dpkg-buildflags is there its
# own set comes first, so that the build follows Debian's defaults as they change, and a flag
# of the floor that it already gives in some form (another level of _FORTIFY_SOURCE) is left to
# it. A flag that the packager's own flags already name, or turn off, is theirs and is not added.
set(classdemo_hardening_compile -fstack-protector-strong -D_FORTIFY_SOURCE=2
    -fstack-clash-protection -fcf-protection -Wformat -Werror=format-security)
set(classdemo_hardening_link -Wl,-z,relro -Wl,-z,now)

# _FORTIFY_SOURCE checks only what the optimiser can see, and the C library says so in a warning
# that our warnings-as-errors would turn into a failed build.
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT CMAKE_CXX_FLAGS MATCHES "(^| )-O[1-3s]")
    message(FATAL_ERROR "CLASSDEMO_HARDEN needs an optimised build: CMAKE_BUILD_TYPE Release, "
                        "RelWithDebInfo or MinSizeRel, or -O2 in CXXFLAGS")
endif()

# What a flag is about, so that -fstack-protector-all and -fno-stack-protector, or
# -U_FORTIFY_SOURCE and -D_FORTIFY_SOURCE=3, count as naming the same thing.
function(classdemo_flag_subject flag out)
    string(REGEX REPLACE "^-fno-" "-f" flag "${flag}")
    string(REGEX REPLACE "^-U" "-D" flag "${flag}")
    string(REGEX REPLACE "^(-[Df][A-Za-z_-]+)=.*" "\\1" flag "${flag}")
    string(REGEX REPLACE "^-fstack-protector.*" "-fstack-protector" flag "${flag}")
    set(${out} "${flag}" PARENT_SCOPE)
endfunction()

# Appends to `list` each of `flags` whose subject none of `taken` names.
function(classdemo_add_flags_not_taken list flags taken)
    set(subjects)
    foreach(flag IN LISTS taken)
        classdemo_flag_subject("${flag}" subject)
        list(APPEND subjects "${subject}")
    endforeach()
    set(result ${${list}})
    foreach(flag IN LISTS flags)
        classdemo_flag_subject("${flag}" subject)
        if(NOT subject IN_LIST subjects)
            list(APPEND result "${flag}")
        endif()
    endforeach()
    set(${list} ${result} PARENT_SCOPE)
endfunction()

# Debian's set is what hardening=+all gives and hardening=-all does not: whatever else
# dpkg-buildflags adds (optimisation, the packager's own additions) is the same in both.
function(classdemo_dpkg_buildflags kind hardening out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=${hardening} reproducible=-all"
            ${CLASSDEMO_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

# Adds to every target of the build the flags of Debian's set and of the floor that the packager
# has not chosen already.
function(classdemo_harden)
    set(compile)
    set(link)
    find_program(CLASSDEMO_DPKG_BUILDFLAGS dpkg-buildflags)
    if(CLASSDEMO_DPKG_BUILDFLAGS)
        foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
            classdemo_dpkg_buildflags(${kind} +all hardened)
            classdemo_dpkg_buildflags(${kind} -all plain)
            foreach(flag IN LISTS plain)
                list(REMOVE_ITEM hardened "${flag}")
            endforeach()
            if(kind STREQUAL "LDFLAGS")
                list(APPEND link ${hardened})
            else()
                list(APPEND compile ${hardened})
            endif()
        endforeach()
    endif()

    # The floor's compile flags that this compiler takes: -fcf-protection is for x86 alone.
    set(floor)
    classdemo_add_flags_not_taken(floor "${classdemo_hardening_compile}" "${compile}")
    include(CheckCXXCompilerFlag)
    foreach(flag IN LISTS floor)
        string(MAKE_C_IDENTIFIER "CLASSDEMO_CXX_TAKES${flag}" takes)
        check_cxx_compiler_flag("${flag}" ${takes})
        if(${takes})
            list(APPEND compile "${flag}")
        endif()
    endforeach()
    classdemo_add_flags_not_taken(link "${classdemo_hardening_link}" "${link}")

    # What the packager gave is theirs.
    separate_arguments(packager_compile UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    separate_arguments(packager_link UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
    set(added_compile)
    set(added_link)
    classdemo_add_flags_not_taken(added_compile "${compile}" "${packager_compile}")
    classdemo_add_flags_not_taken(added_link "${link}" "${packager_link}")
    add_compile_options(${added_compile})
    add_link_options(${added_link})
    list(JOIN added_compile " " compile)
    list(JOIN added_link " " link)
    message(STATUS "Hardening: ${compile}; linked with ${link}")
endfunction()

classdemo_harden()
