# cmake -DGROFF=<groff> -DPAGE=<page> -P render_page.cmake
# Renders PAGE with every warning on and fails on any output to standard
# error, since groff reports a warning and still succeeds.
if(NOT GROFF)
  message(FATAL_ERROR "groff not found; scripts/install-deps installs groff-base")
endif()
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}):\n${warnings}")
endif()
