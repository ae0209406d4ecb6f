# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's compiler and linker flags (dpkg-buildflags), all hardening on:
# stack protector, fortified C library calls, full RELRO with immediate
# binding, format checks, and source paths recorded relative to the source
# folder so that two builds of one commit give the same binary. The packaged
# binary is built with them; the sanitizer and fuzz builds turn them off, as
# fortified calls hide from AddressSanitizer the overflows it would catch.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(debian_flags_default OFF)
if(DPKG_BUILDFLAGS AND NOT TOLVANE_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(debian_flags_default ON)
endif()
option(TOLVANE_DEBIAN_BUILDFLAGS "Compile and link with Debian's hardening flags (dpkg-buildflags)"
  ${debian_flags_default})

if(TOLVANE_DEBIAN_BUILDFLAGS)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TOLVANE_DEBIAN_BUILDFLAGS is on, but dpkg-buildflags (dpkg-dev) is not installed")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source folder: the file-prefix map it hands out maps that
    # folder to ".".
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type chooses the optimisation and the debug information.
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-3s]?)$")
    set(debian_${kind} ${flags})
  endforeach()
  # Fortified calls need the optimiser; an unoptimised build would only
  # warn about them in every file.
  list(TRANSFORM debian_CPPFLAGS REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
  add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
  add_link_options(${debian_LDFLAGS})
endif()
