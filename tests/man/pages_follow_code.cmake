# cmake -DSOURCE_DIR=<tree> -P pages_follow_code.cmake
# The manual pages say what the code declares: the checker's CODES section
# lists exactly the codes of common/host/host_codes.h that can end a run of
# the checker with an error line, and the pages of the checker and the
# generator name exactly the error places (unit:statement) that their
# sources declare; the input validator's page lists exactly its exit
# statuses.

cmake_minimum_required(VERSION 3.25)
set(failures "")

# The codes: every Code<Name> = <number> of the table, less those that no
# run of the checker ends with an error line for.
file(STRINGS ${SOURCE_DIR}/common/host/host_codes.h declarations
     REGEX "^constexpr std::uint16_t Code[A-Za-z]+ = [0-9]+;")
set(table_codes "")
foreach(declaration IN LISTS declarations)
  string(REGEX REPLACE "^.* Code([A-Za-z]+) = ([0-9]+);.*$" "\\1=\\2" entry "${declaration}")
  string(REGEX REPLACE "=.*$" "" name "${entry}")
  string(REGEX REPLACE "^.*=" "" code "${entry}")
  # The interrupt's 255 is an exit status with no error line (EXIT STATUS);
  # the checker only subtracts finite values, which never divide by zero
  # (200) and are never an invalid operation (207).
  if(NOT name MATCHES "^(Interrupted|DivisionByZero|InvalidOperation)$")
    list(APPEND table_codes ${code})
  endif()
endforeach()
if(table_codes STREQUAL "")
  message(FATAL_ERROR "no codes found in common/host/host_codes.h")
endif()

file(READ ${SOURCE_DIR}/man/checker.1 checker_page)
string(REGEX MATCH "\n\\.SH CODES\n.*" codes_section "${checker_page}")
string(REGEX REPLACE "^\n\\.SH CODES\n" "" codes_section "${codes_section}")
string(REGEX REPLACE "\n\\.SH .*$" "" codes_section "${codes_section}")
string(REGEX MATCHALL "\n\\.B [0-9]+\n" page_entries "\n${codes_section}")
set(page_codes "")
foreach(entry IN LISTS page_entries)
  string(REGEX REPLACE "[^0-9]" "" code "${entry}")
  list(APPEND page_codes ${code})
endforeach()
foreach(code IN LISTS table_codes)
  if(NOT code IN_LIST page_codes)
    string(APPEND failures "man/checker.1: CODES does not list ${code} of host_codes.h\n")
  endif()
endforeach()
foreach(code IN LISTS page_codes)
  if(NOT code IN_LIST table_codes)
    string(APPEND failures "man/checker.1: CODES lists ${code}, which host_codes.h does not give the checker\n")
  endif()
endforeach()

# The places: each source file's unit and the statements it declares in it.
# The checker's statements are its frame's and its judgement's.
set(folders_of_checker checker judgement)
set(folders_of_generator generator)
foreach(program checker generator)
  set(sources "")
  foreach(folder IN LISTS folders_of_${program})
    file(GLOB folder_sources ${SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  set(declared "")
  foreach(source IN LISTS sources)
    file(READ ${source} text)
    # The unit is a `Unit`, or where two files of one namespace make
    # statements, a name of each file's own that ends so.
    string(REGEX MATCH "SourceUnit ([A-Za-z]*Unit){0x([0-9A-Fa-f]+)}" unit_declaration "${text}")
    if(unit_declaration STREQUAL "")
      continue()
    endif()
    set(unit_name "${CMAKE_MATCH_1}")
    string(TOUPPER "${CMAKE_MATCH_2}" unit)
    string(REGEX MATCHALL "${unit_name}\\.At\\(0x[0-9A-Fa-f]+\\)" statements "${text}")
    foreach(statement IN LISTS statements)
      string(REGEX REPLACE "^${unit_name}\\.At\\(0x([0-9A-Fa-f]+)\\)$" "\\1" number "${statement}")
      string(TOUPPER "${number}" number)
      list(APPEND declared "${unit}:${number}")
    endforeach()
  endforeach()
  if(declared STREQUAL "")
    message(FATAL_ERROR "no error places declared in ${folders_of_${program}}")
  endif()
  file(READ ${SOURCE_DIR}/man/${program}.1 page)
  string(REGEX MATCHALL "[0-9A-F][0-9A-F][0-9A-F][0-9A-F]:[0-9A-F][0-9A-F][0-9A-F][0-9A-F]" named "${page}")
  foreach(place IN LISTS declared)
    if(NOT place IN_LIST named)
      string(APPEND failures "man/${program}.1 does not name the place ${place} that its sources declare\n")
    endif()
  endforeach()
  foreach(place IN LISTS named)
    if(NOT place IN_LIST declared)
      string(APPEND failures "man/${program}.1 names the place ${place}, which its sources do not declare\n")
    endif()
  endforeach()
endforeach()

# The input validator's exit statuses: its page's EXIT STATUS lists exactly
# those that input_validator/validate_input.h declares.
file(STRINGS ${SOURCE_DIR}/input_validator/validate_input.h declarations
     REGEX "^constexpr int [A-Za-z]+ = [0-9]+;")
set(validator_statuses "")
foreach(declaration IN LISTS declarations)
  string(REGEX REPLACE "^.* = ([0-9]+);.*$" "\\1" status "${declaration}")
  list(APPEND validator_statuses ${status})
endforeach()
if(validator_statuses STREQUAL "")
  message(FATAL_ERROR "no exit statuses found in input_validator/validate_input.h")
endif()
file(READ ${SOURCE_DIR}/man/input-validator.1 validator_page)
string(REGEX MATCH "\n\\.SH EXIT STATUS\n.*" status_section "${validator_page}")
string(REGEX REPLACE "^\n\\.SH EXIT STATUS\n" "" status_section "${status_section}")
string(REGEX REPLACE "\n\\.SH .*$" "" status_section "${status_section}")
string(REGEX MATCHALL "\n\\.B [0-9]+\n" page_entries "\n${status_section}")
set(page_statuses "")
foreach(entry IN LISTS page_entries)
  string(REGEX REPLACE "[^0-9]" "" status "${entry}")
  list(APPEND page_statuses ${status})
endforeach()
foreach(status IN LISTS validator_statuses)
  if(NOT status IN_LIST page_statuses)
    string(APPEND failures "man/input-validator.1: EXIT STATUS does not list ${status} of validate_input.h\n")
  endif()
endforeach()
foreach(status IN LISTS page_statuses)
  if(NOT status IN_LIST validator_statuses)
    string(APPEND failures "man/input-validator.1: EXIT STATUS lists ${status}, which validate_input.h does not declare\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
