# Running the Windows programs and tests on this machine under Wine: one
# prefix in the build tree, made once by the build, and one Wine server that
# the test run keeps up from its first test to its last, so that no process
# pays for starting a server of its own. Nothing may wait for a dialog: no
# display is needed, and the installers of optional components are turned off.
set(KIT_WINE_LOADER /usr/lib/wine/wine64 CACHE FILEPATH "The Wine loader for 64-bit programs")
set(KIT_WINE_SERVER /usr/lib/wine/wineserver CACHE FILEPATH "The Wine server")
set(KIT_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)

set(kit_wine_environment
  WINEPREFIX=${KIT_WINE_PREFIX}
  WINESERVER=${KIT_WINE_SERVER}
  WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml=,winemenubuilder.exe=d
  DISPLAY=)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${kit_wine_environment} ${KIT_WINE_LOADER})

add_custom_command(
  OUTPUT ${KIT_WINE_PREFIX}/kit-ready
  COMMAND env ${kit_wine_environment} ${KIT_WINE_LOADER} wineboot --init
  COMMAND env ${kit_wine_environment} ${KIT_WINE_SERVER} -w
  COMMAND ${CMAKE_COMMAND} -E touch ${KIT_WINE_PREFIX}/kit-ready
  COMMENT "Making the Wine prefix"
  VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${KIT_WINE_PREFIX}/kit-ready)

# kit_wine_fixture(): the tests that start and stop the shared Wine server;
# a test joins the run with the property FIXTURES_REQUIRED wine_server.
function(kit_wine_fixture)
  foreach(step start stop)
    add_test(NAME wine_server_${step}
             COMMAND env ${kit_wine_environment} WINELOADER=${KIT_WINE_LOADER}
                     sh ${PROJECT_SOURCE_DIR}/cmake/wine-server.sh ${step})
  endforeach()
  set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine_server)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine_server)
endfunction()
