# The tests of the Windows build, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR).

# The build's own Wine prefix, made once before the test binary is first
# listed, so that no test pays for it.
set(ROSTER_WINE_PREFIX_STAMP ${CMAKE_BINARY_DIR}/wine-prefix/system.reg)
add_custom_command(OUTPUT ${ROSTER_WINE_PREFIX_STAMP}
                   COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/make-wine-prefix.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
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

# Every test of the run below needs the idle Wine process.
function(require_wine)
  foreach(test IN LISTS ARGN)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
  endforeach()
endfunction()

# The cases of a script run on the built program, the sample maker, the
# test data and Wine, each with the idle Wine process.
function(add_program_cases_under_wine prefix script)
  add_script_cases(${prefix} ${script}
    ARGS $<TARGET_FILE:roster-report> $<TARGET_FILE:make-sample-roster> ${CMAKE_CURRENT_SOURCE_DIR}/data
         ${CMAKE_CROSSCOMPILING_EMULATOR}
    CASES ${ARGN})
  set(tests ${ARGN})
  list(TRANSFORM tests PREPEND ${prefix}.)
  require_wine(${tests})
endfunction()

# The built program with piped answers, its files compared with the Linux
# build's bytes.
add_program_cases_under_wine(exe ${CMAKE_CURRENT_SOURCE_DIR}/windows/exe_test.sh
  long_sheets_are_the_linux_bytes
  short_table_is_the_linux_bytes
  export_is_the_linux_bytes
  missing_roster_stops_with_5
  empty_file_name_stops_with_64
  roster_and_device_names_stop_with_75
  roster_of_other_case_keeps_its_name
  missing_folder_stops_with_76
  read_only_roster_in_the_folder_of_dash_c
  slash_question_mark_is_the_help
  printing_options_are_the_spoolers_or_a_usage_error
)

# The built program on a console: Wine in a tmux session.
add_program_cases_under_wine(console ${CMAKE_CURRENT_SOURCE_DIR}/windows/console_test.sh
  questions_line_keys_and_a_pilot_screen
  every_pilot_in_the_file_is_the_linux_bytes
  letters_beyond_ascii_are_the_code_pages
  ctrl_c_keeps_the_file_and_restores
  ctrl_c_ends_a_wait_on_piped_answers_at_once
  the_last_screen_stays_above_the_closing_line
  export_on_the_console_shows_the_letters
)

# The ZIP's tree: the program, its documents and the manual that --help names.
add_test(NAME zip_holds_the_program_and_the_manual_its_help_names
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/zip_tree_test.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                 ${CMAKE_CROSSCOMPILING_EMULATOR})
require_wine(zip_holds_the_program_and_the_manual_its_help_names)

add_test(NAME exe_imports_only_system_dlls
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/system_dlls.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:roster-report>)

# Printing through Wine's print spooler, which hands the job to a private
# print service; skipped where that service cannot run.
find_program(ROSTER_CUPSD cupsd PATHS /usr/sbin)
if(ROSTER_CUPSD)
  add_script_cases(spooler ${CMAKE_CURRENT_SOURCE_DIR}/windows/spooler_test.sh
    ARGS $<TARGET_FILE:roster-report> $<TARGET_FILE:make-sample-roster> ${CMAKE_CURRENT_SOURCE_DIR}/data
         ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh
    CASES
    long_run_arrives_byte_exact
    short_run_arrives_byte_exact
    long_run_is_drawn_one_page_a_sheet
    every_pilot_declined_creates_no_job
    no_default_printer_stops_with_24
    dash_p_names_a_printer_of_the_spooler
    a_names_control_bytes_are_drawn_as_letters
    drawn_job_takes_the_copies_and_the_paper
  )
endif()
