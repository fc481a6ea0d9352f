# Manual pages: one hand-written page per program, man/<program>.1. Each is
# installed compressed into share/man/man1; gzip -n keeps the name and date of
# the page out of the compressed bytes, so they are the same in every build.
find_program(KIT_GZIP gzip REQUIRED)
set(KIT_MANUAL_DIR ${PROJECT_SOURCE_DIR}/man)

function(kit_install_manual_page program)
  set(page ${KIT_MANUAL_DIR}/${program}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "the program ${program} has no manual page; write man/${program}.1")
  endif()
  set(packed ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${KIT_GZIP} -9 -n -c ${page} > ${packed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page of ${program}"
    VERBATIM)
  add_custom_target(${program}_manual_page ALL DEPENDS ${packed})
  install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
