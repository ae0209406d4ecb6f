# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged tree, after the install and before the .deb is
# made (CPACK_PRE_BUILD_SCRIPTS).
#
# Two builds of one commit must give the same .deb. CPack stamps every
# member with SOURCE_DATE_EPOCH when it is set: unless the caller set it,
# it is the time of the last commit, or, outside a git checkout, the date of
# the changelog's latest entry, as Debian's own tools take it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C ${CPACK_TOLVANE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(NOT epoch MATCHES "^[0-9]+$")
    execute_process(
      COMMAND dpkg-parsechangelog -l ${CPACK_TOLVANE_SOURCE_DIR}/doc/changelog -S Timestamp
      OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No SOURCE_DATE_EPOCH: neither git nor the changelog gave a time")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

# CPack strips the binary of its symbols; the .comment and .note sections
# (the compiler's version strings) are left for Debian's own strip options
# to remove. .note.gnu.build-id and the ABI note stay.
find_program(strip_tool NAMES strip REQUIRED)
file(GLOB_RECURSE binaries ${CPACK_TEMPORARY_DIRECTORY}/*/${CPACK_TOLVANE_GAMESDIR}/*)
if(NOT binaries)
  message(FATAL_ERROR "No binary under ${CPACK_TOLVANE_GAMESDIR}/ in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
# The modules the program loads on first use (printing, the update check).
file(GLOB_RECURSE modules ${CPACK_TEMPORARY_DIRECTORY}/*.so)
list(APPEND binaries ${modules})
foreach(binary IN LISTS binaries)
  execute_process(
    COMMAND ${strip_tool} --remove-section=.comment --remove-section=.note ${binary}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
