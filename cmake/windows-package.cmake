# The Windows download: one ZIP holding roster-report.exe beside a README
# for Windows users, the manual rendered as text for Windows (which --help
# names) and the licence (when the tree has one), made by `cpack` or the
# windows workflow's package step. The developers' README stays out.
install(TARGETS roster-report RUNTIME DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/doc/windows-readme.txt.in ${PROJECT_BINARY_DIR}/doc/README.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/doc/README.txt DESTINATION .)

# The manual, from the same page that the POSIX install puts in place,
# rendered by groff on the build machine for Windows: what only a POSIX
# system has left out, Windows' own put in.
find_program(ROSTER_GROFF groff)
if(NOT ROSTER_GROFF)
  message(FATAL_ERROR "The Windows ZIP carries the manual as text, rendered by groff: install the "
                      "Debian package groff-base (bash tools/install-packages.sh windows).")
endif()
set(ROSTER_MANUAL_TEXT ${PROJECT_BINARY_DIR}/doc/${ROSTER_WINDOWS_MANUAL})
add_custom_command(OUTPUT ${ROSTER_MANUAL_TEXT}
                   COMMAND ${CMAKE_COMMAND} -DGROFF=${ROSTER_GROFF} -DMANUAL=${PROJECT_SOURCE_DIR}/doc/roster-report.1
                           -DOUTPUT=${ROSTER_MANUAL_TEXT} -DSYSTEM=windows -P ${PROJECT_SOURCE_DIR}/cmake/render-manual.cmake
                   DEPENDS ${PROJECT_SOURCE_DIR}/doc/roster-report.1 ${PROJECT_SOURCE_DIR}/cmake/render-manual.cmake
                   COMMENT "Rendering the manual page as text"
                   VERBATIM)
add_custom_target(manual-text ALL DEPENDS ${ROSTER_MANUAL_TEXT})
install(FILES ${ROSTER_MANUAL_TEXT} DESTINATION .)
# The licence as Windows keeps text: LICENSE.txt, lines ended CR LF, so
# that a double click opens it in Notepad as it reads.
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/doc/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/doc/LICENSE.txt DESTINATION .)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME roster-report)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
