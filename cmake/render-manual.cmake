# Renders the manual page as plain text, for the Windows ZIP, which has no
# man: groff's ASCII device without overstrikes or escape sequences, words
# not hyphenated, lines ended CR LF as Windows editors expect.
#   cmake -DGROFF=PATH -DMANUAL=roster-report.1 -DOUTPUT=MANUAL.txt -P render-manual.cmake
execute_process(COMMAND ${GROFF} -man -t -Tascii -P-cbou -rHY=0 ${MANUAL}
                OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff could not render ${MANUAL} cleanly (status ${status}): ${warnings}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
