# SPDX-License-Identifier: GPL-3.0-or-later
# `make package` (cpack -G DEB): one Debian package of the installed tree under
# /usr. dpkg-shlibdeps works out the library packages from the binary; what it
# cannot see is listed here.
set(TOLVANE_PACKAGER "Tolvane Team <packages@tolvane.org>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane-puzzle)
set(CPACK_PACKAGE_VENDOR "${TOLVANE_AUTHOR_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twisting cube puzzle to turn, scramble and restore")
set(CPACK_PACKAGE_DESCRIPTION
  "Tolvane Puzzle shows a 3x3x3 twisting cube as a flat net of all six sides\n\
with a small solid picture beside it. Numbered buttons turn its rows,\n\
columns and layers or roll the whole cube; moves can be undone one at a\n\
time, the cube reset or scrambled, and every move is kept in a printable log.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships binaries stripped; the build tree keeps its debug information.
# The staged tree is then made the same at every build: the comment and note
# sections (compiler versions) go, and every file gets the time of the last
# commit (cmake/PackageStaging.cmake).
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStaging.cmake)
set(CPACK_TOLVANE_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_TOLVANE_GAMESDIR ${TOLVANE_INSTALL_GAMESDIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLVANE_PACKAGER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOLVANE_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fixed layouts are drawn for Arial's metrics; without a metric-compatible
# face the captions clip. No library names it, so shlibdeps cannot. Nor can it
# see the audio client, which the key click opens on first use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libpulse0")

include(CPack)
