# Run by CPack on its staging folder before the Debian package is made: Debian keeps the
# programs of its games section in /usr/games, while an install of the build keeps bin/.
# The game finds its help from either place, as ../share/dalvo/help.
if(CPACK_GENERATOR STREQUAL "DEB")
    file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/dalvo")
    foreach(program IN LISTS programs)
        get_filename_component(bin "${program}" DIRECTORY)
        get_filename_component(prefix "${bin}" DIRECTORY)
        file(MAKE_DIRECTORY "${prefix}/games")
        file(RENAME "${program}" "${prefix}/games/dalvo")
        file(GLOB left "${bin}/*")
        if(NOT left)
            file(REMOVE_RECURSE "${bin}")
        endif()
    endforeach()
endif()
