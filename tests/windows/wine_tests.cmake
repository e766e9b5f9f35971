# The tests of the Windows build, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR).

# The build's own Wine prefix, made once before the test binary is first
# listed, so that no test pays for it.
set(ROSTER_WINE_PREFIX_STAMP ${CMAKE_BINARY_DIR}/wine-prefix/system.reg)
add_custom_command(OUTPUT ${ROSTER_WINE_PREFIX_STAMP}
                   COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
                   COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --wait
                   COMMENT "Making the Wine prefix for the tests")
add_custom_target(wine_prefix DEPENDS ${ROSTER_WINE_PREFIX_STAMP})
add_dependencies(roster_tests wine_prefix)

# One idle Wine process for the whole run: without it every test waits
# about 3 s for Wine's helpers, which hold ctest's pipe.
add_executable(wine-keepalive windows/tools/wine_keepalive.cc)
set(ROSTER_KEEPALIVE_STATE ${CMAKE_BINARY_DIR}/wine-keepalive)
add_test(NAME wine_keepalive_start
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_keepalive.sh start ${ROSTER_KEEPALIVE_STATE}
                 ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:wine-keepalive>)
add_test(NAME wine_keepalive_stop
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_keepalive.sh stop ${ROSTER_KEEPALIVE_STATE})
set_tests_properties(wine_keepalive_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_keepalive_stop PROPERTIES FIXTURES_CLEANUP wine)

gtest_discover_tests(roster_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES FIXTURES_REQUIRED wine)
