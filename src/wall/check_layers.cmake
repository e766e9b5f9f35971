# The includes of src/, kept by the build:
#   cmake -DSOURCE_DIR=<src> [-DSTAMP=<file>] -P check_layers.cmake
# fails, naming each include that breaks a rule below, and touches STAMP
# otherwise. An include in angle brackets is held to the rules as one in
# quotes.
#
# The layers: each folder may include headers of its own and of the folders
# listed for it, all below it, and nothing above. From the bottom:
# platform/ holds the interfaces alone; failure/ the run stop and the file
# errors; console/ the machinery every system shares, which knows no report,
# roster, output or program flow; then the core's formats, tables, roster,
# output and reports; export, the roster as data; app/ at the top.
cmake_minimum_required(VERSION 3.25)

set(below_platform "")
set(below_failure platform)
set(below_console platform)
set(below_formats "")
set(below_tables "")
set(below_roster failure platform tables)
set(below_output console failure formats platform)
set(below_reports console failure formats output platform roster tables)
set(below_export console failure formats output platform reports roster tables)
set(below_app console export failure formats output platform reports roster tables)
set(below_wall "")
set(layers platform failure console formats tables roster output reports export app wall)

# Any other header comes from the C++ standard library, whose headers have
# no "." and no "/" in their names. A header of the operating system
# (<unistd.h>, <windows.h>, <sys/ioctl.h>) or of another library fails:
# the core and the console reach the machine only through platform/.
#
# These standard headers are closed to src/, each for its reason. Only the
# forced header in wall/ includes some of them, to close the C library's
# calls that other standard headers bring along.
set(closed_headers
  "iostream|the standard streams belong to the system, and text goes out through a platform TextStream"
  "fstream|files are opened through the platform's FileSystem"
  "filesystem|files and folders are reached through the platform's FileSystem"
  "cstdio|its streams and files belong to the system, and numbers are written by to_chars"
  "chrono|the core keeps no time, and a time that matters is handed in by a system folder"
  "ctime|the core keeps no time, and a time that matters is handed in by a system folder"
  "thread|the core runs on one thread and waits only through the platform"
  "random|a run is the same on every machine, so the core has no use for chance"
  "csignal|signals belong to the system folder, and an ending signal reaches the core as RunInterrupted"
  "clocale|the locale belongs to the system folder, which hands down the terminal's character set"
  "locale|the locale belongs to the system folder, which hands down the terminal's character set")

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(breaches "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cc)
if(NOT sources)
  message(FATAL_ERROR "no header or source file in ${SOURCE_DIR}: give the folder of src/ as SOURCE_DIR")
endif()
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  if(NOT layer IN_LIST layers)
    list(APPEND breaches "${source}: the folder ${layer}/ is no layer; give it its place in src/wall/check_layers.cmake")
    continue()
  endif()
  # Every include, however it is written: one that names its header
  # through a macro, or that asks for the next header of that name on the
  # search path (#include_next), hides which header it brings, and fails.
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "^[ \t]*#[ \t]*include_next")
      list(APPEND breaches "${source}: uses #include_next, which reaches past the include roots: name the header plainly")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      list(APPEND breaches "${source}: includes a header named through a macro, which the check cannot read: name the header plainly")
      continue()
    endif()
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1;\\2" include "${line}")
    list(GET include 0 bracket)
    list(GET include 1 header)
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(target STREQUAL layer OR target IN_LIST below_${layer})
      continue()
    endif()
    if(bracket STREQUAL "\"" OR target IN_LIST layers)
      list(APPEND breaches "${source}: includes ${header}: ${layer}/ may include only ${layer}/ and what lies below it (${below_${layer}})")
    elseif(header MATCHES "[./]")
      list(APPEND breaches "${source}: includes <${header}>, which is no header of the C++ standard library: the core and the console reach the machine only through platform/")
    elseif(NOT layer STREQUAL "wall")
      foreach(closed IN LISTS closed_headers)
        string(REPLACE "|" ";" closed "${closed}")
        list(GET closed 0 name)
        list(GET closed 1 reason)
        if(header STREQUAL name)
          list(APPEND breaches "${source}: includes <${header}>, which is closed to src/: ${reason}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "an include of src/ breaks the layers or the wall:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
