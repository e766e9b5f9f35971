# The layers of src/, kept by the build: each folder may include headers of
# its own and of the folders listed for it, all below it, and nothing above.
#   cmake -DSOURCE_DIR=<src> [-DSTAMP=<file>] -P check_layers.cmake
# fails, naming each include that runs back up, and touches STAMP otherwise.
#
# From the bottom: platform/ holds the interfaces alone; failure/ the run
# stop and the file errors; console/ the machinery every system shares,
# which knows no report, roster, output or program flow; then the core's
# formats, tables, roster, output and reports; app/ at the top.
cmake_minimum_required(VERSION 3.25)

set(below_platform "")
set(below_failure platform)
set(below_console platform)
set(below_formats "")
set(below_tables "")
set(below_roster failure platform tables)
set(below_output console failure formats platform)
set(below_reports console failure formats output platform roster tables)
set(below_app console failure formats output platform reports roster tables)
set(below_wall "")
set(layers platform failure console formats tables roster output reports app wall)

set(breaches "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cc)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  if(NOT layer IN_LIST layers)
    list(APPEND breaches "${source}: the folder ${layer}/ is no layer; give it its place in src/wall/check_layers.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(target STREQUAL layer OR target IN_LIST below_${layer})
      continue()
    endif()
    list(APPEND breaches "${source}: includes ${header}: ${layer}/ may include only ${layer}/ and what lies below it (${below_${layer}})")
  endforeach()
endforeach()

if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "an include runs back up the layers of src/:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
