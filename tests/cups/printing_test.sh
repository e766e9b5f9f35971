#!/usr/bin/env bash
# Prints through a private print service and checks what reaches the
# printer, one case per call:
#   printing_test.sh CASE ROSTER_REPORT ROSTER_MAKER SHORT_TIMEOUT_ROSTER_REPORT [FAULTS]
# The roster maker writes a roster with code-page letters in its names; the
# last is the program with an answer timeout of one second, for the cases
# that freeze the service.
set -uo pipefail

readonly CASE=$1 PROGRAM=$2 ROSTER_MAKER=$3 SHORT_TIMEOUT_PROGRAM=$4 FAULTS=${5:-}
source "$(dirname "$0")/private_print_service.sh"

[[ $("$PROGRAM" --version) == *$'\nPrinting: the system print service'* ]] ||
  { echo "SKIPPED: this roster-report is built without the print service (-DROSTER_PRINT_SERVICE=OFF)"; exit $SKIPPED; }
print_service_usable ||
  { echo "SKIPPED: no private print service here (needs the Debian packages cups-daemon and cups-client, and root)"; exit $SKIPPED; }

fail() {
  echo "FAIL: $*" >&2
  [[ -s ${WORK:-}/errors.txt ]] && { echo "the program's errors:" >&2; cat "$WORK/errors.txt" >&2; }
  exit 1
}

# Answers to decline every pilot after the settings.
declines() { printf 'n\n%.0s' {1..100}; }

# The bytes that a run writes to a file when the command's answers send it
# there: what the printer must get from the same run.
file_run() {
  local folder
  folder=$(mktemp -d "$PRINT_DIR/file-run.XXXXXX")
  (cd "$folder" && cp "$WORK/ROSTER.DAT" . && eval "$1" | "$PROGRAM" >screen.txt) ||
    fail "the file run did not end cleanly"
  cat "$folder/OUT.TXT"
}

# Runs the program in the work folder on the answers that the command
# prints, with the arguments after it: sets RUN_STATUS.
printer_run() {
  (cd "$WORK" && eval "$1" | "$PROGRAM" "${@:2}" >"$WORK/screen.txt" 2>"$WORK/errors.txt")
  RUN_STATUS=$?
}

expect_error_stop() {
  local error=$1
  [[ $RUN_STATUS == 1 ]] || fail "the run ended with $RUN_STATUS, not 1"
  grep -qF "Error $error  at pgm-ctr: 40 " "$WORK/screen.txt" || {
    tail -n 5 "$WORK/screen.txt" >&2
    fail "the screen does not show error $error at the printer"
  }
}

# The job's document as the service spooled it.
spooled_document() { printf '%s/spool/d%05d-001' "$PRINT_DIR" "$1"; }

# The queue's state is asked for as the run's job starts, so the first byte
# stops the run; that byte is handed to the job all the same, which waits
# in the queue that does not print it.
expect_job_holds_first_byte() {
  local job=$1 expected=$2 document
  document=$(spooled_document "$job")
  [[ -e $document ]] || fail "job $job has no document"
  [[ $(stat -c %s "$document") == 1 ]] || fail "job $job holds $(stat -c %s "$document") bytes, not 1"
  cmp -n 1 "$document" "$expected" || fail "job $job holds another byte"
}

expect_no_job() {
  [[ -z $(lpstat -W all -o) ]] || fail "a job was created: $(lpstat -W all -o)"
}

# Starts the program (or the one given) on answers written as the test
# goes: PROGRAM_PID, fd 3.
start_fed_run() {
  local program=${1:-$PROGRAM}
  rm -f "$WORK/answers" "$WORK/screen.txt"  # nothing of an earlier run is waited on
  mkfifo "$WORK/answers"
  (cd "$WORK" && exec "$program" <"$WORK/answers" >"$WORK/screen.txt" 2>"$WORK/errors.txt") &
  PROGRAM_PID=$!
  exec 3>"$WORK/answers"
}

# Waits until the program waits in poll() in any of its threads (libcups
# runs on a helper thread), as libcups does for an answer,
# in three looks in a row: a wait for the frozen service lasts, a poll that
# finds its answer ready does not. A key wait is a pselect() or a read().
wait_for_service_wait() {
  local i seen=0
  for ((i = 0; i < 100 && seen < 3; i++)); do
    if cut -d' ' -f1 "/proc/$PROGRAM_PID"/task/*/syscall 2>/dev/null | grep -qx 7; then
      seen=$((seen + 1))
    else
      seen=0
    fi
    sleep 0.03
  done
  ((seen == 3)) || fail "the program never waited for the service"
}

# Writes the answers (printf's escapes in them) to the fed run, and after
# them answers that decline every further pilot. The run may end on the
# first of them (an error stop) and read no more: the next line written into
# the FIFO that nobody reads then meets SIGPIPE. The writer is a subshell of
# its own, so that it, and never the test, ends by it, however the run and
# the writer take turns.
answer_fed_run() {
  (printf '%b' "$1" && declines) >&3 || true
}

# Ends the fed run and sets RUN_STATUS and RUN_MS, the time from here to its end.
end_fed_run() {
  local start=$EPOCHREALTIME
  wait "$PROGRAM_PID"
  RUN_STATUS=$?
  RUN_MS=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
  exec 3>&-
}

# The job's document as the spool holds it, and whether it is the start of
# the expected bytes up to a line end, holding at least the given ones.
expect_job_prefix_at_line_end() {
  local job=$1 expected=$2 at_least=$3 document size
  document=$(spooled_document "$job")
  size=$(stat -c %s "$document" 2>/dev/null) || fail "job $job has no document"
  ((size >= $(stat -c %s "$at_least"))) || fail "job $job holds $size bytes, fewer than the first pilot"
  cmp -n "$size" "$document" "$expected" || fail "job $job holds other bytes"
  [[ $(tail -c 2 "$document" | od -An -c | tr -d ' ') == '\r\n' ]] || fail "job $job does not end at a line end"
}

# Waits until the screen has asked for the next pilot the given number of times.
wait_for_pilot_end() {
  local count=$1 i
  for ((i = 0; i < 100; i++)); do
    (($(cat "$WORK/screen.txt" 2>/dev/null | grep -c "Hit RETURN for next Pilot") >= count)) && return 0
    sleep 0.1
  done
  fail "the program never finished pilot $count"
}

# Prints the long layout, fed a key at a time, and stops the queue once
# the first pilot's sheet is sent. $WORK/first and $WORK/both hold the same
# run to a file, ended after the first and after the second pilot.
stop_queue_after_first_pilot() {
  lpadmin -d rrtest
  file_run "printf 'l\nf\nout.txt\n\n\n'; declines" >"$WORK/first"
  file_run "printf 'l\nf\nout.txt\n\n\n\n\n'; declines" >"$WORK/both"
  start_fed_run
  printf 'l\np\n\n' >&3
  wait_for_pilot_end 1
  cupsdisable rrtest
}

# What a queue with a driver must get for the file run's bytes on standard
# input: a UTF-8 text document of their code-page letters, without NUL
# bytes, without the form feed and line end that close the last sheet, and
# without the line end after every other form feed (the next sheet starts
# on its page's first line). The names hold no CR, LF or FF.
text_document() {
  local bytes=$PRINT_DIR/text-document.bytes
  cat >"$bytes"
  [[ $(tail -c 3 "$bytes" | od -An -c | tr -d ' ') == '\f\r\n' ]] && truncate -s -3 "$bytes"
  tr -d '\0' <"$bytes" | perl -0777 -pe 's/\f\r\n/\f/g' | iconv -f CP437 -t UTF-8
}

needs_pdf_queue() {
  print_service_pdf_usable ||
    { echo "SKIPPED: no PDF driver here (needs the Debian packages cups-filters and poppler-utils)"; exit $SKIPPED; }
  print_service_add_pdf_queue pdf || fail "lpadmin refused the PDF queue"
  lpadmin -d pdf
}

# A run on the PDF queue, job 1, against the file run of the same answers:
# the spooled document is the text of the file run's bytes, and its PDF
# has one page for each form feed that the file run's bytes hold.
expect_text_job() {
  local answers=$1 sheets
  file_run "printf '$answers\nf\nout.txt\n'" >"$WORK/expected.bytes"
  text_document <"$WORK/expected.bytes" >"$WORK/expected.txt"
  printer_run "printf '$answers\np\n'"
  [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
  print_service_wait_printed "$PRINT_DIR/printed-pdf.1" || exit 1
  cmp "$(spooled_document 1)" "$WORK/expected.txt" || fail "the queue got another document"
  sheets=$(tr -cd '\f' <"$WORK/expected.bytes" | wc -c)
  ((sheets > 0)) || sheets=1
  pdfinfo "$PRINT_DIR/printed-pdf.1" >"$WORK/pdfinfo.txt" 2>&1 || fail "no PDF came out: $(cat "$WORK/pdfinfo.txt")"
  grep -qx "Pages: *$sheets" "$WORK/pdfinfo.txt" || fail "not $sheets pages: $(grep Pages "$WORK/pdfinfo.txt")"
  [[ -n $(pdftotext -f "$sheets" -l "$sheets" "$PRINT_DIR/printed-pdf.1" - | tr -d '[:space:]') ]] ||
    fail "the last page is blank"
}

# The filter draws the letters of "Jürgen Mäßig" and "François Léger" in
# the job's PDF as it draws them from a UTF-8 text of those names, printed
# here by lp (its font has no map back to letters, so the text extracted
# is compared, not read).
expect_names_drawn() {
  local job=$1 name
  for name in "Jürgen Mäßig" "François Léger"; do
    echo "$name" >"$WORK/name.txt"
    lp -d pdf "$WORK/name.txt" >/dev/null || fail "lp refused the names"
    job=$((job + 1))
    print_service_wait_printed "$PRINT_DIR/printed-pdf.$job" || exit 1
    grep -qF -- "$(pdftotext "$PRINT_DIR/printed-pdf.$job" - | head -n 1)" <(pdftotext "$PRINT_DIR/printed-pdf.1" -) ||
      fail "the PDF does not show $name"
  done
}

# Error 24 naming the queue and what named it ("named by PRINTER"), with
# no job made.
# The words of a PDF's pages, one a line: "PAGE YMIN XMIN XMAX".
pdf_words() {
  pdftotext -bbox "$1" - | awk -F'"' '/<page /{ page++ } /<word /{ print page, $4, $2, $6 }'
}

# Prints the paper cases' roster (four sheets: one with a 79-column line,
# one whose name holds CR, LF and FF) on a PDF queue made the default, as
# job JOB, with the program's arguments after them: sets PDF.
layout_run() {
  local queue=$1 job=$2
  (cd "$WORK" && "$ROSTER_MAKER" ROSTER.DAT --layout) || fail "no roster for the paper cases"
  lpadmin -d "$queue"
  printer_run "printf 'l\np\n'" "${@:3}"
  [[ $RUN_STATUS == 0 ]] || fail "$queue: the run ended with $RUN_STATUS"
  PDF=$PRINT_DIR/printed-$queue.$job
  print_service_wait_printed "$PDF" || exit 1
}

# The layout run's PDF: four pages of the given size (as pdfinfo tells
# it), each sheet from its
# page's first line, and the 79-column line whole on its line, its letters
# from LEAST to MOST points apart (7.2 at 10 characters an inch), so that
# 80 of them fit between margins of 18 points.
expect_80_columns() {
  local queue=$1 size=$2 least=$3 most=$4 pages tops second right width
  pdfinfo "$PDF" >"$WORK/pdfinfo.txt" 2>&1 || fail "$queue: no PDF came out"
  pages=$(sed -n 's/^Pages: *//p' "$WORK/pdfinfo.txt")
  [[ $pages == 4 ]] || fail "$queue: four sheets on $pages pages"
  grep "^Page size:" "$WORK/pdfinfo.txt" | grep -qF "$size" || fail "$queue: not $size: $(grep 'Page size' "$WORK/pdfinfo.txt")"
  pdf_words "$PDF" >"$WORK/words"
  tops=$(awk '!seen[$1]++ { print $2 }' "$WORK/words" | sort -u | wc -l)
  ((tops == 1)) || fail "$queue: the pages start at $(awk '!seen[$1]++ { print $2 }' "$WORK/words" | tr '\n' ' ')"
  second=$(awk '$1 == 1 { print $2 }' "$WORK/words" | uniq | sed -n 2p)
  right=$(awk -v y="$second" '$1 == 1 && $2 == y { x = $4 } END { print x }' "$WORK/words")
  width=$(sed -n 's/^Page size: *\([0-9.]*\) x.*/\1/p' "$WORK/pdfinfo.txt")
  awk -v r="$right" -v least="$least" -v most="$most" -v w="$width" \
    'BEGIN { p = (r - 18) / 79; exit !(p >= least && p <= most && 18 + 80 * p <= w - 18) }' ||
    fail "$queue: the sheet's second line ends at $right points: not column 79 of $least to $most points, within $width"
}

# The layout run's PDF has PAGES pages of the given size, as pdfinfo tells it.
expect_pages() {
  pdfinfo "$PDF" >"$WORK/pdfinfo.txt" 2>&1 || fail "no PDF came out"
  grep -qx "Pages: *$1" "$WORK/pdfinfo.txt" || fail "not $1 pages: $(grep Pages "$WORK/pdfinfo.txt")"
  grep "^Page size:" "$WORK/pdfinfo.txt" | grep -qF "$2" || fail "not $2: $(grep 'Page size' "$WORK/pdfinfo.txt")"
}

# Where the layout run's second line on its first page ends, in points.
second_line_end() {
  local second
  pdf_words "$PDF" >"$WORK/words"
  second=$(awk '$1 == 1 { print $2 }' "$WORK/words" | uniq | sed -n 2p)
  awk -v y="$second" '$1 == 1 && $2 == y { x = $4 } END { print x }' "$WORK/words"
}

expect_unknown_queue() {
  expect_error_stop 24
  expect_error_line "roster-report: error 24 at 40: ${2:-nosuch}: the print service at $PRINT_SOCKET does not know this queue ($1; "
  expect_no_job
}

# Error 24 for a variable set but empty, with no job made and nothing
# printed anywhere else.
expect_empty_variable() {
  expect_error_stop 24
  expect_error_line "roster-report: error 24 at 40: $1 is set but empty, so it names no queue ("
  expect_no_job
}

no_parallel_port() { [[ ! -e /dev/lp0 ]] || { echo "this machine has /dev/lp0"; exit $SKIPPED; }; }

# A queue acts out a failure on a job of its own; the run's job then waits behind it.
act_out() {
  echo x >"$PRINT_DIR/trigger"
  lp -d rrtest -t "act:$1" "$PRINT_DIR/trigger" >/dev/null || fail "lp refused the trigger job"
}

print_service_start || exit 1
WORK=$PRINT_DIR/work
mkdir "$WORK"
(cd "$WORK" && "$ROSTER_MAKER") || fail "no roster"
print_service_add_queue rrtest || fail "lpadmin refused the queue"

# The line on standard error names the printer and says why it failed.
expect_error_line() {
  grep -qF "$1" "$WORK/errors.txt" || fail "standard error does not say: $1"
}

stopped_queue_is_named() {
  lpadmin -d rrtest
  cupsdisable rrtest
  printer_run "printf 'l\np\n'"
  expect_error_stop 57
  expect_error_line "roster-report: error 57 at 40: rrtest: printer fault (the queue is stopped"
}

# With standard error a terminal the run's end names the queue and the job;
# with standard error a file it says nothing.
print_run_names_queue_and_job() {
  command -v script >/dev/null || { echo "no script(1) here to give the run a terminal"; exit $SKIPPED; }
  lpadmin -d rrtest
  script -qec "cd '$WORK' && printf 'l\np\n' | '$PROGRAM' >'$WORK/screen.txt'" "$WORK/typescript" >/dev/null ||
    fail "the run under a terminal did not end cleanly"
  grep -qF "roster-report: 11 stats sheets printed on rrtest, job 1" "$WORK/typescript" ||
    fail "the terminal was not told the queue and job: $(cat "$WORK/typescript")"
  printer_run "printf 'l\np\n'"
  [[ $RUN_STATUS == 0 && ! -s $WORK/errors.txt ]] || fail "a run without a terminal said: $(cat "$WORK/errors.txt")"
}

case $CASE in
  long_run_arrives_byte_exact)
    lpadmin -d rrtest
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 'l\np\n'"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
    print_service_wait_printed "$PRINT_DIR/printed-rrtest.1" || exit 1
    cmp "$PRINT_DIR/printed-rrtest.1" "$WORK/expected" || fail "the printer got other bytes"
    print_service_wait_completed rrtest-1 || fail "not one job: $(lpstat -W all -o)"
    ;;
  short_run_goes_to_the_users_default)
    # The user's own default beats the service's, by libcups' rules.
    print_service_add_queue other && lpadmin -d other && lpoptions -d rrtest >/dev/null || fail "no defaults"
    file_run "printf 's\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 's\np\n'"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
    print_service_wait_printed "$PRINT_DIR/printed-rrtest.1" || exit 1
    cmp "$PRINT_DIR/printed-rrtest.1" "$WORK/expected" || fail "the printer got other bytes"
    ;;
  every_pilot_declined_creates_no_job)
    lpadmin -d rrtest
    printer_run "{ printf 'l\np\n'; declines; }"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
    expect_no_job
    ;;
  out_of_paper_stops_with_27)
    lpadmin -d rrtest
    act_out out-of-paper
    print_service_wait_reason rrtest media-empty-error || exit 1
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 'l\np\n'"
    expect_error_stop 27
    expect_error_line "roster-report: error 27 at 40: rrtest: the printer is out of paper (the printer reports media-empty-error"
    expect_job_holds_first_byte 2 "$WORK/expected"
    ;;
  offline_stops_with_24)
    lpadmin -d rrtest
    act_out offline
    print_service_wait_reason rrtest offline-report || exit 1
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 'l\np\n'"
    expect_error_stop 24
    expect_job_holds_first_byte 2 "$WORK/expected"
    ;;
  fault_stops_with_57)
    lpadmin -d rrtest
    act_out fault
    print_service_wait_reason rrtest other-error || exit 1
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 'l\np\n'"
    expect_error_stop 57
    expect_job_holds_first_byte 2 "$WORK/expected"
    ;;
  queue_refusing_jobs_stops_with_57)
    lpadmin -d rrtest
    cupsreject rrtest
    printer_run "printf 'l\np\n'"
    expect_error_stop 57
    expect_no_job
    ;;
  queue_stopped_mid_run_keeps_what_was_written)
    # Stopped after the first pilot: a line end of the second pilot, or the
    # end of the run, finds it; the job keeps every line sent before.
    stop_queue_after_first_pilot
    answer_fed_run '\n\n'
    end_fed_run
    expect_error_stop 57
    expect_job_prefix_at_line_end 1 "$WORK/both" "$WORK/first"
    ;;
  queue_stopped_mid_run_stops_at_the_next_check)
    # Stopped after the first pilot, every other one printed: a status
    # check within the second pilot finds it, and the run stops there, not
    # only at its end with every pilot sent.
    stop_queue_after_first_pilot
    sleep 0.3  # the last answer about the queue is older than the interval between checks
    { printf '\n%.0s' {1..40}; declines; } >&3
    end_fed_run
    expect_error_stop 57
    (($(grep -c "Hit RETURN for next Pilot" "$WORK/screen.txt") <= 2)) || fail "the run went on past the second pilot"
    expect_job_prefix_at_line_end 1 "$WORK/both" "$WORK/first"
    ;;
  queue_stopped_after_the_last_report_stops_with_57)
    # Stopped after the only pilot printed, every other one declined: no
    # line end asks again, the end of the run does, and the run does not
    # end normally.
    lpadmin -d rrtest
    file_run "printf 'l\nf\nout.txt\n\n\n'; declines" >"$WORK/expected"
    start_fed_run
    printf 'l\np\n\n' >&3
    wait_for_pilot_end 1
    cupsdisable rrtest
    answer_fed_run '\n'
    end_fed_run
    expect_error_stop 57
    cmp "$(spooled_document 1)" "$WORK/expected" || fail "the job holds other bytes"
    ;;
  queue_deleted_mid_run_stops_with_57)
    # The service answers that the queue is gone: a printer fault, not a
    # service that does not answer.
    lpadmin -d rrtest
    start_fed_run
    printf 'l\np\n\n' >&3
    wait_for_pilot_end 1
    lpadmin -x rrtest || fail "lpadmin did not delete the queue"
    answer_fed_run '\n\n'
    end_fed_run
    expect_error_stop 57
    expect_error_line "roster-report: error 57 at 40: rrtest: printer fault (the service no longer has the queue or the job"
    ;;
  ending_signals_deliver_what_was_written)
    # Ctrl-C, SIGTERM and SIGHUP while the program waits after the first pilot.
    lpadmin -d rrtest
    file_run "printf 'l\nf\nout.txt\n\n\n'; declines" >"$WORK/expected"
    job=0
    for signal in INT TERM HUP; do
      job=$((job + 1))
      start_fed_run
      printf 'l\np\n\n' >&3
      wait_for_pilot_end 1
      kill -"$signal" "$PROGRAM_PID"
      wait "$PROGRAM_PID"
      RUN_STATUS=$?
      exec 3>&-
      [[ $RUN_STATUS == $((128 + $(kill -l "$signal"))) ]] || fail "SIG$signal: the run ended with $RUN_STATUS"
      print_service_wait_printed "$PRINT_DIR/printed-rrtest.$job" || exit 1
      cmp "$PRINT_DIR/printed-rrtest.$job" "$WORK/expected" || fail "SIG$signal: the printer got other bytes"
    done
    ;;
  service_not_answering_mid_run_stops_with_24)
    # The service freezes while the program waits after the first pilot:
    # one answer timeout (a second here) decides, and the job is abandoned
    # at once rather than waited for again.
    lpadmin -d rrtest
    start_fed_run "$SHORT_TIMEOUT_PROGRAM"
    printf 'l\np\n\n' >&3
    wait_for_pilot_end 1
    kill -STOP "$PRINT_PID"
    answer_fed_run '\n\n'
    wait_for_service_wait
    end_fed_run
    kill -CONT "$PRINT_PID"
    expect_error_stop 24
    expect_error_line "roster-report: error 24 at 40: rrtest: "
    expect_error_line "the print service at $PRINT_SOCKET did not answer within 1 s"
    ((RUN_MS < 1800)) || fail "error 24 came $RUN_MS ms after the wait began, more than one timeout"
    ;;
  ending_signal_while_service_frozen_ends_by_it)
    # Ctrl-C while the program waits for a frozen service (the answer
    # timeout is five seconds): the run ends by the signal at once (libcups
    # may finish a wait of one second first), the job abandoned, not by
    # error 24.
    lpadmin -d rrtest
    start_fed_run
    printf 'l\np\n\n' >&3
    wait_for_pilot_end 1
    kill -STOP "$PRINT_PID"
    answer_fed_run '\n\n'
    wait_for_service_wait
    kill -INT "$PROGRAM_PID"
    end_fed_run
    kill -CONT "$PRINT_PID"
    [[ $RUN_STATUS == 130 ]] || fail "the run ended with $RUN_STATUS, not by SIGINT"
    ((RUN_MS < 2000)) || fail "the run ended $RUN_MS ms after SIGINT"
    ! grep -q "Error" "$WORK/screen.txt" || fail "the screen shows an error stop"
    ;;
  no_service_stops_with_24)
    no_parallel_port
    lpadmin -d rrtest
    print_service_stop
    printer_run "printf 'l\np\n'"
    expect_error_stop 24
    # The service missing comes first, with how to start or name one; the
    # port only as what was tried after it.
    expect_error_line "roster-report: error 24 at 40: no print service answered at $PRINT_SOCKET (start the print service, "
    expect_error_line "CUPS_SERVER; then /dev/lp0 was tried: No such file or directory)"
    ;;
  no_default_printer_stops_with_24)
    no_parallel_port
    printer_run "printf 'l\np\n'"
    expect_error_stop 24
    expect_error_line "roster-report: error 24 at 40: the print service at $PRINT_SOCKET has no default printer ("
    expect_error_line "; then /dev/lp0 was tried: No such file or directory)"
    expect_no_job
    ;;
  text_queue_long_run_prints_the_letters_a_page_a_sheet)
    # Eleven stats sheets on eleven pages: no blank page after the last.
    needs_pdf_queue
    expect_text_job l
    expect_names_drawn 1
    ;;
  text_queue_short_run_keeps_the_columns)
    # The table's rows keep their columns: the document has one letter
    # for each byte of the file run.
    needs_pdf_queue
    expect_text_job s
    expect_names_drawn 1
    ;;
  raw_option_queue_arrives_byte_exact)
    # The PDF queue set to print raw passes the bytes by its driver.
    needs_pdf_queue
    lpoptions -p pdf -o raw >/dev/null || fail "lpoptions refused the raw option"
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 'l\np\n'"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
    print_service_wait_printed "$PRINT_DIR/printed-pdf.1" || exit 1
    cmp "$PRINT_DIR/printed-pdf.1" "$WORK/expected" || fail "the printer got other bytes"
    ;;
  unknown_named_queue_stops_with_24)
    # A queue named by LPDEST or PRINTER (LPDEST first) that the service
    # lacks stops the run; the default queue and the port are not tried.
    lpadmin -d rrtest
    PRINTER=nosuch printer_run "printf 'l\np\n'"
    expect_unknown_queue "named by PRINTER"
    LPDEST=nosuch PRINTER=rrtest printer_run "printf 'l\np\n'"
    expect_unknown_queue "named by LPDEST"
    ;;
  empty_variables_stop_with_24)
    # Set but empty, a variable names no queue: the run stops rather than
    # print on the default queue, on PRINTER's or on the port.
    lpadmin -d rrtest
    PRINTER= printer_run "printf 'l\np\n'"
    expect_empty_variable PRINTER
    LPDEST= PRINTER=rrtest printer_run "printf 's\np\n'"
    expect_empty_variable LPDEST
    ;;
  stale_lpoptions_default_stops_with_24)
    # The user's default names a queue since deleted: the service's own
    # default is not used in its place.
    print_service_add_queue gone && lpadmin -d rrtest && lpoptions -d gone >/dev/null || fail "no defaults"
    lpadmin -x gone || fail "lpadmin did not delete the queue"
    printer_run "printf 'l\np\n'"
    expect_unknown_queue "named as the default in $HOME/.cups/lpoptions" gone
    # The same when the read of the user's lpoptions is cut short by a
    # signal that is no ending one (faults preloaded, linux/faults/): it is
    # read again.
    if [[ -n $FAULTS ]]; then
      LD_PRELOAD=$FAULTS ROSTER_FAULT_READ=lpoptions:1:4 \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 printer_run "printf 'l\np\n'"
      expect_unknown_queue "named as the default in $HOME/.cups/lpoptions" gone
    fi
    ;;
  dash_p_names_the_queue)
    # -P and --printer over PRINTER and the defaults, each its own job.
    print_service_add_queue other && lpadmin -d rrtest || fail "no second queue"
    file_run "printf 's\nf\nout.txt\n'" >"$WORK/expected"
    job=0
    for option in "-P other" "--printer=other"; do
      job=$((job + 1))
      # shellcheck disable=SC2086 # the option and its argument as two words
      PRINTER=rrtest printer_run "printf 's\np\n'" $option
      [[ $RUN_STATUS == 0 ]] || fail "$option: the run ended with $RUN_STATUS"
      print_service_wait_printed "$PRINT_DIR/printed-other.$job" || exit 1
      cmp "$PRINT_DIR/printed-other.$job" "$WORK/expected" || fail "$option: the printer got other bytes"
    done
    [[ -z $(lpstat -W all -o rrtest) ]] || fail "a job on rrtest: $(lpstat -W all -o)"
    ;;
  unknown_dash_p_stops_before_the_first_question)
    # Asked of the service as lp -d asks, before anything else: every
    # spelling, whatever the answers would have chosen, stops at once,
    # names the queue and how to list the real ones, and makes no job.
    lpadmin -d rrtest
    for option in "-P nosuch" "-d nosuch" "--printer=nosuch"; do
      for answers in "printf 'l\np\n'" "printf 'l\nf\nout.txt\n'" "{ printf 'l\np\n'; declines; }"; do
        # shellcheck disable=SC2086 # the option and its argument as two words
        PRINTER=rrtest printer_run "$answers" $option
        [[ $RUN_STATUS == 2 ]] || fail "$option, $answers: the run ended with $RUN_STATUS, not 2"
        [[ ! -s $WORK/screen.txt && ! -e $WORK/OUT.TXT ]] || fail "$option: the run went on: $(cat "$WORK/screen.txt")"
        expect_error_line "roster-report: nosuch: the print service at $PRINT_SOCKET does not know this queue (named by ${option%%[ =]*}"
        expect_error_line "; lpstat -p -d lists its queues and the default)"
      done
    done
    expect_no_job
    # A class of queues is known as a queue is.
    lpadmin -p rrtest -c rrclass || fail "lpadmin refused the class"
    printer_run "printf 'l\nf\nout.txt\n'" -P rrclass
    [[ $RUN_STATUS == 0 && -s $WORK/OUT.TXT ]] || fail "-P rrclass: the run ended with $RUN_STATUS"
    ;;
  named_queue_without_a_service_runs_on)
    # No service answers at the start: the run goes on as ever, to a file,
    # and to the printer until its first byte finds no service.
    no_parallel_port
    print_service_stop
    printer_run "printf 'l\nf\nout.txt\n'" -P rrtest
    [[ $RUN_STATUS == 0 && -s $WORK/OUT.TXT ]] || fail "a run to a file ended with $RUN_STATUS"
    printer_run "printf 'l\np\n'" -d rrtest
    expect_error_stop 24
    expect_error_line "roster-report: error 24 at 40: rrtest: the printer is not answering (no print service answered at $PRINT_SOCKET; "
    ;;
  job_options_reach_the_filters)
    # -n and -o reach the job as lp hands them: two copies of the four
    # sheets, a range of pages, two options in one word; and a raw queue
    # still gets the bytes of a file run, whatever options it is handed.
    needs_pdf_queue
    layout_run pdf 1 -n 2
    expect_pages 8 "(letter)"
    layout_run pdf 2 -o page-ranges=2-3
    expect_pages 2 "(letter)"
    layout_run pdf 3 -o "media=A4 sides=two-sided-long-edge" -n 1
    expect_pages 4 "(A4)"
    lpadmin -d rrtest
    file_run "printf 's\nf\nout.txt\n'" >"$WORK/expected"
    printer_run "printf 's\np\n'" -n 2 -o job-priority=60
    [[ $RUN_STATUS == 0 ]] || fail "the raw run ended with $RUN_STATUS"
    print_service_wait_printed "$PRINT_DIR/printed-rrtest.4" || exit 1
    # The test printer's backend is handed the copies and writes the document once.
    cmp "$PRINT_DIR/printed-rrtest.4" "$WORK/expected" || fail "the raw queue got other bytes"
    ;;
  paper_a4_and_letter_keep_80_columns)
    # 10 characters an inch where 80 columns fit (Letter, Legal), on A4 the
    # largest letters at which they fit: the paper set on the queue, by the
    # user's lpoptions, or by -o media= over both.
    needs_pdf_queue
    print_service_add_pdf_queue a4 && lpadmin -p a4 -o media=A4 || fail "lpadmin refused the A4 queue"
    layout_run a4 1
    expect_80_columns a4 "(A4)" 6.8 7.0
    layout_run pdf 2
    expect_80_columns pdf "(letter)" 7.19 7.21
    layout_run pdf 3 -o media=Legal
    expect_80_columns pdf "612 x 1008 pts" 7.19 7.21
    lpoptions -p pdf -o media=A4 >/dev/null || fail "lpoptions refused the paper"
    layout_run pdf 4
    expect_80_columns pdf "(A4)" 6.8 7.0
    layout_run pdf 5 -o media=na_letter_8.5x11in
    expect_80_columns pdf "(letter)" 7.19 7.21
    ;;
  paper_that_makes_no_sense_is_laid_out_as_one_not_told)
    # A driver whose A4 has its printable area's top at -900000 points: the
    # service tells a top margin past any int's reach in points, which the
    # run takes as a paper not told. It prints, four A4 sheets laid out as
    # an A4 queue's.
    needs_pdf_queue
    print_service_add_pdf_queue a4 && lpadmin -p a4 -o media=A4 || fail "lpadmin refused the A4 queue"
    layout_run a4 1
    sane=$(second_line_end)
    sed 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "18 36 577 -900000"|' "$PDF_DRIVER" >"$WORK/absurd.ppd"
    grep -q '"18 36 577 -900000"' "$WORK/absurd.ppd" || fail "the driver's A4 was not changed"
    lpadmin -p absurd -E -v "rrtest:$PRINT_DIR/printed-absurd" -P "$WORK/absurd.ppd" -o media=A4 2>/dev/null ||
      fail "lpadmin refused the queue of the absurd paper"
    layout_run absurd 2
    pdfinfo "$PDF" >"$WORK/pdfinfo.txt" 2>&1 || fail "absurd: no PDF came out"
    [[ $(sed -n 's/^Pages: *//p' "$WORK/pdfinfo.txt") == 4 ]] || fail "absurd: not four pages: $(cat "$WORK/pdfinfo.txt")"
    # The paper not told is A4 with margins of the program's own, which may
    # round a point away from the driver's: the pitch, to a hundredth, and
    # so the line's end may move by a letter's fraction, never more.
    awk -v got="$(second_line_end)" -v sane="$sane" 'BEGIN { d = got - sane; exit !(d < 3 && d > -3) }' ||
      fail "absurd: the line ends at $(second_line_end), not near $sane"
    ;;
  text_queue_shows_a_names_control_bytes_as_letters)
    # The name "Ann", CR, "Be", LF, "Carl", FF, "Dora" is one line of
    # letters, as lp prints their glyphs: no page or line of its own.
    needs_pdf_queue
    layout_run pdf 1
    [[ $(pdfinfo "$PDF" | sed -n 's/^Pages: *//p') == 4 ]] || fail "four sheets on other than four pages"
    printf 'Stats for the pilot Leutenant Ann\xe2\x99\xaaBe\xe2\x97\x99Carl\xe2\x99\x80Dora\n' >"$WORK/name.txt"
    lp -d pdf "$WORK/name.txt" >/dev/null || fail "lp refused the name"
    print_service_wait_printed "$PRINT_DIR/printed-pdf.2" || exit 1
    grep -qF -- "$(pdftotext "$PRINT_DIR/printed-pdf.2" - | head -n 1)" <(pdftotext "$PDF" -) ||
      fail "the PDF does not show the name's line"
    ;;
  stopped_queue_is_named) stopped_queue_is_named ;;
  print_run_names_queue_and_job) print_run_names_queue_and_job ;;
  *) fail "no case $CASE" ;;
esac
echo "ok: $CASE"
