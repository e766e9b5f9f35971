# The Debian package, built by CPack (`cmake --workflow --preset package`).
# The library dependencies are found by dpkg-shlibdeps; libcups is loaded
# only when a run first prints, so no scanner can see it: it is recommended
# by name.
set(CPACK_PACKAGE_NAME roster-report)
set(CPACK_PACKAGE_VENDOR "The roster-report team")
set(CPACK_PACKAGE_CONTACT "The roster-report team <roster-report@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stats sheets and tables from a flight game's career roster")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "roster-report reads the career roster ROSTER.DAT of a flight-combat game\n"
  "set on the Western Front, 1915-1918, walks its pilots one by one on an\n"
  "80x25 text screen, and writes for each pilot the user asks for a report\n"
  "to the printer or to a text file: the long stats sheet (service summary,\n"
  "victories, ratios, decorations with ribbon bars, enemy aces killed) or a\n"
  "one-line table row. It never writes to the roster.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ROSTER_PRINT_SERVICE)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libcups2)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups)
endif()

# Debian's own documents: the licence as `copyright`, and the changelog,
# both beside the others in the package's document folder. They are the
# package's alone: a plain `cmake --install` leaves their component out,
# and the package installs it beside everything else.
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
                   COMMAND ${GZIP_EXECUTABLE} -9nkf ${PROJECT_BINARY_DIR}/debian/changelog
                   DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
                   VERBATIM)
add_custom_target(debian-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/;${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

if(NOT WIN32)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
