# Manual pages: one hand-written page per program, man/<program>.1, made
# ready for installing in the build's man/ folder (cmake/package.cmake
# installs them). For a Linux install it is compressed, <program>.1.gz;
# gzip -n keeps the name and date of the page out of the compressed bytes, so
# they are the same in every build. Windows has no manual reader, so there it
# is rendered as plain text with CR LF lines, <program>.txt.
find_program(KIT_GZIP gzip REQUIRED)
if(WIN32)
  find_program(KIT_GROFF_FOR_PAGES groff REQUIRED)
endif()
set(KIT_MANUAL_DIR ${PROJECT_SOURCE_DIR}/man)
set(KIT_MANUAL_BUILD_DIR ${PROJECT_BINARY_DIR}/man)
if(WIN32)
  set(KIT_MANUAL_SUFFIX .txt)
else()
  set(KIT_MANUAL_SUFFIX .1.gz)
endif()

# kit_manual_page(<program>): ${KIT_MANUAL_BUILD_DIR}/<program>${KIT_MANUAL_SUFFIX},
# made with every build.
function(kit_manual_page program)
  set(page ${KIT_MANUAL_DIR}/${program}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "the program ${program} has no manual page; write man/${program}.1")
  endif()
  set(made ${KIT_MANUAL_BUILD_DIR}/${program}${KIT_MANUAL_SUFFIX})
  if(WIN32)
    add_custom_command(OUTPUT ${made}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KIT_MANUAL_BUILD_DIR}
      COMMAND ${CMAKE_COMMAND} -DIN=${page} -DOUT=${made} -DGROFF=${KIT_GROFF_FOR_PAGES}
              -P ${PROJECT_SOURCE_DIR}/cmake/text_for_windows.cmake
      DEPENDS ${page} ${PROJECT_SOURCE_DIR}/cmake/text_for_windows.cmake
      COMMENT "Rendering the manual page of ${program} as text"
      VERBATIM)
  else()
    add_custom_command(OUTPUT ${made}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KIT_MANUAL_BUILD_DIR}
      COMMAND ${KIT_GZIP} -9 -n -c ${page} > ${made}
      DEPENDS ${page}
      COMMENT "Compressing the manual page of ${program}"
      VERBATIM)
  endif()
  add_custom_target(${program}_manual_page ALL DEPENDS ${made})
endfunction()
