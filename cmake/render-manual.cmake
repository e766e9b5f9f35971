# Renders the manual page as plain text, for the Windows ZIP, which has no
# man: groff's ASCII device without overstrikes or escape sequences, words
# not hyphenated, lines ended CR LF as Windows editors expect. SYSTEM=windows
# sets the page's register `windows`, which leaves out what only a POSIX
# system has and puts in what Windows has instead.
#   cmake -DGROFF=PATH -DMANUAL=roster-report.1 -DOUTPUT=MANUAL.txt [-DSYSTEM=windows] -P render-manual.cmake
set(system_register -rwindows=0)
if(SYSTEM STREQUAL "windows")
  set(system_register -rwindows=1)
endif()
execute_process(COMMAND ${GROFF} -man -t -Tascii -P-cbou -rHY=0 ${system_register} ${MANUAL}
                OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff could not render ${MANUAL} cleanly (status ${status}): ${warnings}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
