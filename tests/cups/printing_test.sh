#!/usr/bin/env bash
# Prints through a private print service and checks what reaches the
# printer, one case per call: printing_test.sh CASE ROSTER_REPORT SAMPLE_MAKER
set -uo pipefail

readonly CASE=$1 PROGRAM=$2 SAMPLE_MAKER=$3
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
# prints: sets RUN_STATUS.
printer_run() {
  (cd "$WORK" && eval "$1" | "$PROGRAM" >"$WORK/screen.txt" 2>"$WORK/errors.txt")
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

# The queue's state is asked for as the run's job starts, so the first byte
# stops the run; that byte is handed to the job all the same, which waits
# in the queue that does not print it.
expect_job_holds_first_byte() {
  local job=$1 expected=$2 document
  document=$(printf '%s/spool/d%05d-001' "$PRINT_DIR" "$job")
  [[ -e $document ]] || fail "job $job has no document"
  [[ $(stat -c %s "$document") == 1 ]] || fail "job $job holds $(stat -c %s "$document") bytes, not 1"
  cmp -n 1 "$document" "$expected" || fail "job $job holds another byte"
}

expect_no_job() {
  [[ -z $(lpstat -W all -o) ]] || fail "a job was created: $(lpstat -W all -o)"
}

# Starts the program on answers written as the test goes: PROGRAM_PID, fd 3.
start_fed_run() {
  rm -f "$WORK/answers" "$WORK/screen.txt"  # nothing of an earlier run is waited on
  mkfifo "$WORK/answers"
  (cd "$WORK" && exec "$PROGRAM" <"$WORK/answers" >"$WORK/screen.txt" 2>"$WORK/errors.txt") &
  PROGRAM_PID=$!
  exec 3>"$WORK/answers"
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

no_parallel_port() { [[ ! -e /dev/lp0 ]] || { echo "this machine has /dev/lp0"; exit $SKIPPED; }; }

# A queue acts out a failure on a job of its own; the run's job then waits behind it.
act_out() {
  echo x >"$PRINT_DIR/trigger"
  lp -d rrtest -t "act:$1" "$PRINT_DIR/trigger" >/dev/null || fail "lp refused the trigger job"
}

print_service_start || exit 1
WORK=$PRINT_DIR/work
mkdir "$WORK"
(cd "$WORK" && "$SAMPLE_MAKER") || fail "no sample roster"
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
    [[ $(lpstat -W completed -o) == rrtest-1\ * ]] || fail "not one job: $(lpstat -W all -o)"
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
    # Stopped after the first pilot: the second pilot's first line end finds it.
    lpadmin -d rrtest
    file_run "printf 'l\nf\nout.txt\n\n\n'; declines" >"$WORK/first"
    file_run "printf 'l\nf\nout.txt\n\n\n\n\n'; declines" >"$WORK/both"
    { cat "$WORK/first"; tail -c +"$(($(stat -c %s "$WORK/first") + 1))" "$WORK/both" | head -n 1; } \
      >"$WORK/expected"
    start_fed_run
    printf 'l\np\n\n' >&3
    wait_for_pilot_end 1
    cupsdisable rrtest
    printf '\n\n' >&3
    exec 3>&-
    wait "$PROGRAM_PID"
    RUN_STATUS=$?
    expect_error_stop 57
    cmp "$(printf '%s/spool/d%05d-001' "$PRINT_DIR" 1)" "$WORK/expected" || fail "the job holds other bytes"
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
    # The service freezes while the program waits after the first pilot.
    lpadmin -d rrtest
    start_fed_run
    printf 'l\np\n\n' >&3
    wait_for_pilot_end 1
    kill -STOP "$PRINT_PID"
    printf '\n\n' >&3
    exec 3>&-
    wait "$PROGRAM_PID"
    RUN_STATUS=$?
    kill -CONT "$PRINT_PID"
    expect_error_stop 24
    expect_error_line "roster-report: error 24 at 40: rrtest: "
    expect_error_line "the print service at $PRINT_SOCKET did not answer within 5 s"
    ;;
  no_service_stops_with_24)
    no_parallel_port
    lpadmin -d rrtest
    print_service_stop
    printer_run "printf 'l\np\n'"
    expect_error_stop 24
    expect_error_line "roster-report: error 24 at 40: /dev/lp0: No such file or directory (no print service answered at $PRINT_SOCKET; "
    ;;
  no_default_printer_stops_with_24)
    no_parallel_port
    printer_run "printf 'l\np\n'"
    expect_error_stop 24
    expect_error_line "roster-report: error 24 at 40: /dev/lp0: No such file or directory (the print service at $PRINT_SOCKET has no default printer; "
    expect_no_job
    ;;
  stopped_queue_is_named) stopped_queue_is_named ;;
  print_run_names_queue_and_job) print_run_names_queue_and_job ;;
  *) fail "no case $CASE" ;;
esac
echo "ok: $CASE"
