# What `cmake --install` puts in place (DESTDIR and the prefix honoured):
# the program, its manual page compressed as manual pages are kept, and the
# user's documents.
include(GNUInstallDirs)

find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(ROSTER_MANUAL ${PROJECT_SOURCE_DIR}/doc/roster-report.1)
set(ROSTER_MANUAL_GZ ${PROJECT_BINARY_DIR}/doc/roster-report.1.gz)
# -n keeps the name and time out of the archive, so builds are the same.
add_custom_command(OUTPUT ${ROSTER_MANUAL_GZ}
                   COMMAND ${CMAKE_COMMAND} -E copy ${ROSTER_MANUAL} ${PROJECT_BINARY_DIR}/doc/roster-report.1
                   COMMAND ${GZIP_EXECUTABLE} -9nf ${PROJECT_BINARY_DIR}/doc/roster-report.1
                   DEPENDS ${ROSTER_MANUAL}
                   COMMENT "Compressing the manual page"
                   VERBATIM)
add_custom_target(manual-page ALL DEPENDS ${ROSTER_MANUAL_GZ})

install(TARGETS roster-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ROSTER_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md LICENSE NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
