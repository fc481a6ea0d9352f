# What an install holds besides the programs (which kit_add_program installs
# into bin/), and the Debian package made of it by CPack.
#
# Three layouts of the same files. An archive (built with
# KIT_INSTALL_SHORT_NAMES) holds the programs under their short names in
# bin/, with their manual pages as share/man/man1/<program>.1.gz. Anywhere
# else the programs share a bin/ with other software, where a name like
# bin/checker may well be another package's: `cmake --install` under a prefix
# names them bin/hourly-load-<program>, each with its page under that name
# (the default component), and the Debian package keeps them in the kit's own
# folder, lib/hourly-load-kit/, reaching the PATH through links with the kit's
# prefix (the component "package", which only the package installs). The
# documents (README, examples, licence) are in all three; the Windows zip has
# a README of its own, docs/windows/README.txt.
set(KIT_PACKAGE_NAME hourly-load-kit)
set(KIT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${KIT_PACKAGE_NAME})
set(KIT_PROGRAM_HOME lib/${KIT_PACKAGE_NAME})

if(WIN32)
  # Windows editors want CR LF and a name that says what the file is; its
  # manual pages are plain text. The README is the one written for a
  # Windows judge, which names only what the zip holds; it and the licence
  # stand at the top of the zip, beside bin\ and share\, where a judge who
  # opens the zip sees them first.
  foreach(document docs/windows/README.txt LICENSE)
    get_filename_component(stem ${document} NAME_WE)
    set(converted ${PROJECT_BINARY_DIR}/windows-text/${stem}.txt)
    add_custom_command(OUTPUT ${converted}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows-text
      COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/${document} -DOUT=${converted}
              -P ${PROJECT_SOURCE_DIR}/cmake/text_for_windows.cmake
      DEPENDS ${PROJECT_SOURCE_DIR}/${document} ${PROJECT_SOURCE_DIR}/cmake/text_for_windows.cmake
      VERBATIM)
    list(APPEND kit_windows_texts ${converted})
  endforeach()
  add_custom_target(windows_texts ALL DEPENDS ${kit_windows_texts})
  install(FILES ${kit_windows_texts} DESTINATION . COMPONENT documents)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${KIT_DOC_DIR}
          COMPONENT documents)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples DESTINATION ${KIT_DOC_DIR} COMPONENT documents)

foreach(program IN LISTS KIT_PROGRAMS)
  set(page ${KIT_MANUAL_BUILD_DIR}/${program}${KIT_MANUAL_SUFFIX})
  if(WIN32)
    install(FILES ${page} DESTINATION ${KIT_DOC_DIR}/man)
  else()
    if(KIT_INSTALL_SHORT_NAMES)
      install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${KIT_COMMAND_PREFIX}${program}.1.gz)
    endif()
    install(TARGETS ${program} RUNTIME DESTINATION ${KIT_PROGRAM_HOME} COMPONENT package EXCLUDE_FROM_ALL)
    # A relative link, so that the package's files work under any root.
    set(link ${PROJECT_BINARY_DIR}/package-links/${KIT_COMMAND_PREFIX}${program})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/package-links)
    file(CREATE_LINK ../${KIT_PROGRAM_HOME}/${program} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT package EXCLUDE_FROM_ALL)
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${KIT_COMMAND_PREFIX}${program}.1.gz
            COMPONENT package EXCLUDE_FROM_ALL)
  endif()
endforeach()

# The package's copyright file in Debian's machine-readable form, with the
# licence text of LICENSE (after its title and copyright line).
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE kit_license_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
list(GET kit_license_lines 2 kit_copyright_line)
string(REGEX REPLACE "^Copyright \\(c\\) " "" kit_copyright "${kit_copyright_line}")
set(kit_debian_copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${KIT_PACKAGE_NAME}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${kit_copyright}\n"
  "License: Expat\n")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE kit_license)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" kit_license "${kit_license}")
string(REGEX REPLACE "\n+$" "" kit_license "${kit_license}")
string(REPLACE "\n\n" "\n.\n" kit_license "${kit_license}")
string(REPLACE "\n" "\n " kit_license " ${kit_license}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright ${kit_debian_copyright} "${kit_license}\n")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${KIT_DOC_DIR} COMPONENT package EXCLUDE_FROM_ALL)

# The package's architecture is the target's, not the build machine's.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(KIT_DEBIAN_ARCHITECTURE amd64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(KIT_DEBIAN_ARCHITECTURE arm64)
else()
  set(KIT_DEBIAN_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KIT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Hourly-load kit maintainers <hourly-load-kit@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "judging kit of the hourly-load contest task")
# The long description, wrapped as a Debian control file wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Sixteen statically linked programs for one programming-contest task about\n"
  "hourly load, in /usr/lib/hourly-load-kit/ and run through links with\n"
  "the kit's prefix. hourly-load-checker judges a contestant's output\n"
  "against the jury's answer and writes its verdict to $RESULT$.TXT, and\n"
  "hourly-load-generator writes the task's test; both keep the task's old\n"
  "text-file conventions byte for byte, and the checker computes in 80-bit\n"
  "extended precision to the last bit. hourly-load-checker-testlib,\n"
  "hourly-load-checker-ejudge, hourly-load-checker-clics,\n"
  "hourly-load-checker-cms, hourly-load-checker-sio2,\n"
  "hourly-load-checker-hustoj, hourly-load-checker-lemon,\n"
  "hourly-load-checker-syzoj, hourly-load-checker-dmoj,\n"
  "hourly-load-checker-uoj, hourly-load-checker-boca,\n"
  "hourly-load-checker-judgels and hourly-load-checker-hoj give the same\n"
  "judgement to today's test systems (testlib-style systems, ejudge,\n"
  "DOMjudge and Kattis, CMS, SIO2, HUSTOJ, Lemon and LemonLime, SYZOJ and\n"
  "LOJ, Hydro's modes for them, DMOJ, UOJ, BOCA, Judgels and HOJ) in their\n"
  "own protocols, and hourly-load-input-validator checks a test's input file\n"
  "for Kattis and DOMjudge problem packages as those programs read it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KIT_DEBIAN_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Statically linked programs: nothing to depend on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
# One package of the package's own layout and the documents.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL package documents)
include(CPack)
