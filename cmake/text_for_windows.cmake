# cmake -DIN=<file> -DOUT=<file> [-DGROFF=<groff>] -P text_for_windows.cmake
# Writes IN as a plain text file with CR LF line ends, as Windows editors
# show it. With GROFF, IN is a manual page, rendered as plain ASCII text
# (no overstriking and no terminal escapes), since Windows has no reader
# for troff.
if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tascii -P-c -P-b -P-u ${IN}
                  OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff could not render ${IN} (status ${status}):\n${warnings}")
  endif()
  # The few glyphs that plain ASCII lacks come as overstrikes even so: the
  # bullet as + over o, which becomes *, and anything else as its last byte.
  string(ASCII 8 backspace)
  string(REPLACE "+${backspace}o" "*" text "${text}")
  string(REGEX REPLACE ".${backspace}" "" text "${text}")
else()
  file(READ ${IN} text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
