# What an install holds besides the programs and their manual pages (which
# kit_add_program installs), and the Debian package made of it by CPack.
set(KIT_PACKAGE_NAME hourly-load-kit)
set(KIT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${KIT_PACKAGE_NAME})

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${KIT_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples DESTINATION ${KIT_DOC_DIR})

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
  "The checker judges a contestant's output against the jury's answer and\n"
  "writes its verdict to $RESULT$.TXT, and the generator writes the task's\n"
  "test. Both keep the task's old text-file conventions byte for byte, and\n"
  "the checker computes in 80-bit extended precision to the last bit. The\n"
  "programs are statically linked.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KIT_DEBIAN_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Statically linked programs: nothing to depend on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
include(CPack)
