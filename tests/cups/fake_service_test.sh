#!/usr/bin/env bash
# Prints through the fake print service (fake_print_service.cc) while it
# answers slowly, never, with hostile names, or quits mid-job: a request's
# whole answer has a deadline, an ending signal ends the run however the
# service behaves, and the line on standard error says what happened. No
# root needed. One case per call:
#   fake_service_test.sh CASE ROSTER_REPORT SAMPLE_MAKER SHORT_TIMEOUT_ROSTER_REPORT FAKE_PRINT_SERVICE [SLOW_CALLS]
# The short-timeout program (an answer timeout of one second) runs the
# cases that wait a deadline out.
set -uo pipefail

readonly CASE=$1 PROGRAM=$2 SAMPLE_MAKER=$3 SHORT_TIMEOUT_PROGRAM=$4 FAKE_SERVICE=$5 SLOW_CALLS=${6:-}
readonly SKIPPED=77

[[ $("$PROGRAM" --version) == *$'\nPrinting: the system print service'* ]] ||
  { echo "SKIPPED: this roster-report is built without the print service (-DROSTER_PRINT_SERVICE=OFF)"; exit $SKIPPED; }

# In /tmp: the socket's path must stay short.
WORK=$(mktemp -d /tmp/roster-fake-print.XXXXXX)
SOCKET=$WORK/print.sock
mkdir "$WORK"/{home,config,jobs,run}
# Nothing of the machine's own printing set-up takes part.
export CUPS_SERVER=$SOCKET HOME=$WORK/home CUPS_SERVERROOT=$WORK/config
unset PRINTER LPDEST
SERVICE_PID='' PROGRAM_PID=''
RUN_ENV=()  # what a run's environment has besides the script's

stop_service() {
  [[ -n $SERVICE_PID ]] || return 0
  kill "$SERVICE_PID" 2>/dev/null
  wait "$SERVICE_PID" 2>/dev/null
  SERVICE_PID=''
}
clean_up() {
  [[ -n $PROGRAM_PID ]] && kill -KILL "$PROGRAM_PID" 2>/dev/null
  stop_service
  [[ -n ${tmux_socket:-} ]] && tmux_stop
  rm -rf "$WORK"
}
trap clean_up EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $WORK/run/errors.txt ]] && { echo "the program's errors:" >&2; cat "$WORK/run/errors.txt" >&2; }
  [[ -s $WORK/requests ]] && { echo "the service's requests:" >&2; cat "$WORK/requests" >&2; }
  exit 1
}

no_parallel_port() { [[ ! -e /dev/lp0 ]] || { echo "SKIPPED: this machine has /dev/lp0"; exit $SKIPPED; }; }

# Starts the fake service afresh with the given modes; it logs each request
# to $WORK/requests and keeps each job in $WORK/jobs.
start_service() {
  stop_service
  rm -f "$SOCKET" "$WORK/requests" "$WORK"/jobs/*
  "$FAKE_SERVICE" "$SOCKET" --log "$WORK/requests" --jobs "$WORK/jobs" "$@" &
  SERVICE_PID=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -S $SOCKET ]] && return 0
    sleep 0.05
  done
  fail "the fake print service did not start"
}

# Starts the fake service on a TCP port of 127.0.0.1, and names it to the
# runs by a host name whose look-up takes MS ms (support/slow_calls.cc,
# preloaded; a sanitizer build's runtime then comes second, which it allows).
start_host_service() {
  local ms=$1
  [[ -n $SLOW_CALLS ]] || fail "no library to preload"
  stop_service
  rm -f "$SOCKET" "$WORK/requests" "$WORK"/jobs/*
  "$FAKE_SERVICE" "$SOCKET" --tcp --log "$WORK/requests" --jobs "$WORK/jobs" &
  SERVICE_PID=$!
  wait_until test -s "$SOCKET" || fail "the fake print service did not start"
  RUN_ENV=("CUPS_SERVER=printhost.test:$(cat "$SOCKET")" "LD_PRELOAD=$SLOW_CALLS" SLOW_LOOKUP_NAME=printhost.test
    "SLOW_LOOKUP_MS=$ms" "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}

# Runs PROGRAM on the answers that the command prints, with the arguments
# after them: RUN_STATUS, RUN_MS.
piped_run() {
  local program=$1 answers=$2 start=$EPOCHREALTIME
  (cd "$WORK/run" && eval "$answers" | env "${RUN_ENV[@]}" "$program" "${@:3}" >screen.txt 2>errors.txt)
  RUN_STATUS=$?
  RUN_MS=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
}

# Starts PROGRAM on answers written as the case goes (fd 3), with the
# arguments after it: PROGRAM_PID.
start_fed_run() {
  rm -f "$WORK/answers"
  mkfifo "$WORK/answers"
  (cd "$WORK/run" && exec env "${RUN_ENV[@]}" "$1" "${@:2}" <"$WORK/answers" >screen.txt 2>errors.txt) &
  PROGRAM_PID=$!
  exec 3>"$WORK/answers"
}

# Sends the signal and waits for the fed run's end: RUN_STATUS, and
# RUN_MS from the signal to the end.
signal_fed_run() {
  local start=$EPOCHREALTIME
  kill -"$1" "$PROGRAM_PID"
  wait "$PROGRAM_PID"
  RUN_STATUS=$?
  RUN_MS=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
  PROGRAM_PID=''
  exec 3>&-
}

# Polls until the command succeeds, for five seconds at most.
wait_until() {
  local i
  for ((i = 0; i < 100; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
service_misbehaves() { grep -q ' misbehaving$' "$WORK/requests" 2>/dev/null; }
screen_shows() { grep -qF "$1" "$WORK/run/screen.txt" 2>/dev/null; }

expect_error_stop() {
  [[ $RUN_STATUS == 1 ]] || fail "$2: the run ended with $RUN_STATUS, not 1"
  grep -qF "Error $1  at pgm-ctr: 40 " "$WORK/run/screen.txt" || fail "$2: the screen does not show error $1"
}
expect_error_line() {
  grep -qF "$1" "$WORK/run/errors.txt" || fail "$2: standard error does not say: $1"
}
expect_within() {
  ((RUN_MS < $1)) || fail "$2: the run took $RUN_MS ms, $1 ms at most"
}

# Well-formed UTF-8 without a control character but the line ends: no C0
# (ESC, BEL), no DEL, no C1 (U+0080 to U+009F, which a lone byte 0x9B
# would be on a terminal that reads 8-bit controls), and none of the
# separators and format characters U+2028 to U+202E (a line separator, a
# right-to-left override).
expect_plain_text() {
  iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1 || fail "$2: standard error is not well-formed UTF-8"
  ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' "$1" ||
    fail "$2: a control character on standard error"
  ! LC_ALL=C grep -q $'\xe2\x80[\xa8-\xae]' "$1" || fail "$2: a separator or format character on standard error"
}

# The bytes that a run writes to a file when the command's answers send it there.
file_run() {
  local folder=$WORK/file-run
  rm -rf "$folder" && mkdir "$folder" && cp "$WORK/run/ROSTER.DAT" "$folder/"
  (cd "$folder" && eval "$1" | "$PROGRAM" >/dev/null) || fail "the file run did not end cleanly"
  cat "$folder/OUT.TXT"
}

(cd "$WORK/run" && "$SAMPLE_MAKER") || fail "no sample roster"
readonly ANSWERED="the print service at $SOCKET did not answer within 1 s"

case $CASE in
  a_run_prints_through_the_fake_service)
    start_service
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    piped_run "$PROGRAM" "printf 'l\np\n'"
    [[ $RUN_STATUS == 0 && ! -s $WORK/run/errors.txt ]] || fail "the run ended with $RUN_STATUS"
    cmp "$WORK/jobs/job-1" "$WORK/expected" || fail "the job holds other bytes than the file run"
    ;;
  a_pause_longer_than_the_timeout_between_pilots_prints)
    # The run waits at the keys for longer than the answer timeout between
    # two printed pilots: each request has a timeout of its own, so the
    # job gets both pilots and the run ends normally.
    start_service
    file_run "printf 'l\nf\nout.txt\n\n\n\n\n'; printf 'n\n%.0s' {1..100}" >"$WORK/expected"
    start_fed_run "$SHORT_TIMEOUT_PROGRAM"
    printf 'l\np\n\n' >&3
    wait_until screen_shows "Hit RETURN for next Pilot" || fail "the first pilot was never printed"
    sleep 1.5
    { printf '\n\n'; printf 'n\n%.0s' {1..100}; } >&3
    exec 3>&-
    wait "$PROGRAM_PID"
    RUN_STATUS=$?
    PROGRAM_PID=''
    [[ $RUN_STATUS == 0 && ! -s $WORK/run/errors.txt ]] || fail "the run ended with $RUN_STATUS"
    cmp "$WORK/jobs/job-1" "$WORK/expected" || fail "the job holds other bytes than the file run"
    ;;
  a_service_named_by_its_host_prints)
    # The name takes a while to look up, as on a network: the run connects
    # to the address found and prints.
    file_run "printf 'l\nf\nout.txt\n'" >"$WORK/expected"
    start_host_service 300
    piped_run "$PROGRAM" "printf 'l\np\n'"
    [[ $RUN_STATUS == 0 && ! -s $WORK/run/errors.txt ]] || fail "the run ended with $RUN_STATUS"
    cmp "$WORK/jobs/job-1" "$WORK/expected" || fail "the job holds other bytes than the file run"
    ;;
  a_host_name_not_looked_up_in_time_stops_with_24)
    # The resolver takes 20 s and goes on through signals: the answer
    # timeout ends the look-up, and the line says so.
    start_host_service 20000
    piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\np\n'"
    expect_error_stop 24 "a slow look-up"
    expect_error_line "roster-report: error 24 at 40: the printer is not answering (the print service's name printhost.test could not be looked up within 1 s; " "a slow look-up"
    expect_within 2500 "a slow look-up"
    ;;
  ending_signal_during_a_host_name_look_up_ends_the_run)
    for signal in TERM INT; do
      start_host_service 20000
      start_fed_run "$PROGRAM"
      printf 'l\np\ny\n' >&3
      wait_until screen_shows "Send output to printer or file (p/f)?" || fail "SIG$signal: the question never came"
      sleep 0.5
      signal_fed_run $signal
      [[ $RUN_STATUS == $((128 + $(kill -l $signal))) ]] || fail "SIG$signal: the run ended with $RUN_STATUS"
      expect_within 1000 "SIG$signal during the look-up"
    done
    ;;
  a_real_time_signal_ends_a_print_run_in_every_phase)
    # SIGRTMIN+1 during the host name's look-up, and while the job is
    # open after the first pilot: the run ends by that signal at once.
    signal=RTMIN+1
    start_host_service 20000
    start_fed_run "$PROGRAM"
    printf 'l\np\ny\n' >&3
    wait_until screen_shows "Send output to printer or file (p/f)?" || fail "the question never came"
    sleep 0.5
    signal_fed_run $signal
    [[ $RUN_STATUS == $((128 + $(kill -l $signal))) ]] || fail "during the look-up: the run ended with $RUN_STATUS"
    expect_within 1000 "SIG$signal during the look-up"
    RUN_ENV=()
    start_service
    start_fed_run "$PROGRAM"
    printf 'l\np\ny\n' >&3
    wait_until screen_shows "Hit RETURN for next Pilot" || fail "the first pilot was never printed"
    signal_fed_run $signal
    [[ $RUN_STATUS == $((128 + $(kill -l $signal))) ]] || fail "during the job: the run ended with $RUN_STATUS"
    expect_within 2000 "SIG$signal during the job"
    [[ -s $WORK/jobs/job-1 ]] || fail "the job did not get the first pilot"
    ;;
  a_blocked_signal_leaves_the_deadline_alone)
    # The parent blocks the real-time signals (as a program may, leaving its
    # mask to its children): an answer that comes a byte at a time is still
    # cut one answer timeout after its request.
    command -v perl >/dev/null || { echo "SKIPPED: perl is not installed"; exit $SKIPPED; }
    start_service --trickle --from 4
    cat >"$WORK/blocked.sh" <<SCRIPT
exec perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(34 .. 64)) or die; exec @ARGV or die' "$SHORT_TIMEOUT_PROGRAM"
SCRIPT
    chmod +x "$WORK/blocked.sh"
    piped_run "$WORK/blocked.sh" "printf 'l\np\n'"
    expect_error_stop 24 "signals blocked"
    expect_error_line "roster-report: error 24 at 40: fake: the printer is not answering ($ANSWERED; " "signals blocked"
    expect_within 2500 "signals blocked"
    ;;
  a_run_makes_no_timer_call)
    # Counted by strace: a file run and a print run, answers piped and the
    # screen to /dev/null, set no timer; the file run puts at most 25
    # signal actions in place and back.
    command -v strace >/dev/null || { echo "SKIPPED: strace is not installed"; exit $SKIPPED; }
    calls="timer_create,timer_settime,timer_delete,setitimer,alarm,rt_sigaction"
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # the leak check cannot run under ptrace
    count() { awk -v names="$2" 'BEGIN { split(names, n, ","); for (i in n) want[n[i]] = 1 } $NF in want { s += $4 } END { print s + 0 }' "$1"; }
    (cd "$WORK/run" && printf 's\nf\nout.txt\n' | strace -f -c -o "$WORK/file.calls" -e trace=$calls "$PROGRAM" >/dev/null) ||
      fail "the file run under strace"
    start_service
    (cd "$WORK/run" && printf 's\np\n' | strace -f -c -o "$WORK/print.calls" -e trace=$calls "$PROGRAM" >/dev/null) ||
      fail "the print run under strace"
    for run in file print; do
      timers=$(count "$WORK/$run.calls" timer_create,timer_settime,timer_delete,setitimer,alarm)
      ((timers == 0)) || fail "the $run run made $timers timer calls"
    done
    actions=$(count "$WORK/file.calls" rt_sigaction)
    ((actions <= 25)) || fail "the file run made $actions signal actions"
    ;;
  slow_answers_mid_job_stop_with_24)
    # The job's first status check (request 4), or the document's start
    # (request 3), answered a byte at a time, finitely or without end:
    # one answer timeout decides.
    for mode in "--trickle --from 4" "--endless --from 4" "--trickle --from 3" "--endless --from 3"; do
      start_service $mode
      piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\np\n'"
      expect_error_stop 24 "$mode"
      expect_error_line "roster-report: error 24 at 40: fake: the printer is not answering ($ANSWERED; " "$mode"
      expect_within 2500 "$mode"
    done
    ;;
  slow_answer_to_the_first_question_stops_with_24)
    # The service answers the question for the default printer slowly: the
    # run looks no further than the parallel port, which is not there.
    no_parallel_port
    for mode in --trickle --endless; do
      start_service $mode
      piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\np\n'"
      expect_error_stop 24 "$mode"
      expect_error_line "roster-report: error 24 at 40: $ANSWERED (" "$mode"
      expect_error_line "; then /dev/lp0 was tried: No such file or directory)" "$mode"
      expect_within 2500 "$mode"
    done
    ;;
  a_document_the_service_never_takes_stops_with_24)
    # Every line of the run goes out and every status check is answered,
    # but the document's own answer never comes: the run does not end
    # normally. The program's own timeout of five seconds runs out here,
    # as the short one would on the second that libcups gives the service
    # to say "100 Continue".
    start_service --silent --from 3 --to 3
    piped_run "$PROGRAM" "printf 'l\np\n'"
    expect_error_stop 24 "a silent document"
    expect_error_line "fake: the printer is not answering (the print service at $SOCKET did not answer within 5 s; " \
      "a silent document"
    ;;
  ending_signals_during_slow_or_silent_answers_end_the_run)
    # SIGTERM and SIGINT while the program waits for the default printer
    # (request 1) or for the job's first status check (request 4), each
    # answered a byte at a time, without end, or never: the run ends by
    # the signal at once, although the answer timeout is five seconds.
    for mode in --trickle --endless --silent; do
      for from in 1 4; do
        for signal in TERM INT; do
          start_service $mode --from $from
          start_fed_run "$PROGRAM"
          printf 'l\np\ny\n' >&3
          wait_until service_misbehaves || fail "$mode from $from: the service was never asked"
          signal_fed_run $signal
          [[ $RUN_STATUS == $((128 + $(kill -l $signal))) ]] ||
            fail "$mode from $from, SIG$signal: the run ended with $RUN_STATUS"
          expect_within 1500 "$mode from $from, SIG$signal"
          ! screen_shows "Error" || fail "$mode from $from, SIG$signal: the screen shows an error stop"
        done
      done
    done
    ;;
  ending_signal_while_finishing_the_job_waits_the_grace_only)
    # The job's document is finished after SIGTERM, and the service answers
    # that a byte at a time: the job gets the first pilot, and the run ends
    # by the signal within the second of grace, not the answer timeout.
    file_run "printf 'l\nf\nout.txt\n\n\n'; printf 'n\n%.0s' {1..100}" >"$WORK/expected"
    start_service --trickle --from 3 --to 3
    start_fed_run "$PROGRAM"
    printf 'l\np\ny\n' >&3
    wait_until screen_shows "Hit RETURN for next Pilot" || fail "the first pilot was never printed"
    signal_fed_run TERM
    [[ $RUN_STATUS == 143 ]] || fail "the run ended with $RUN_STATUS, not by SIGTERM"
    expect_within 2000 "finishing after SIGTERM"
    size=$(stat -c %s "$WORK/jobs/job-1") || fail "no job"
    ((size > 0)) && cmp -n "$size" "$WORK/jobs/job-1" "$WORK/expected" || fail "the job holds other bytes"
    ;;
  ending_signal_during_a_slow_answer_restores_the_terminal)
    command -v tmux >/dev/null || { echo "SKIPPED: tmux is not installed"; exit $SKIPPED; }
    tmux_socket=$WORK/tmux.sock
    source "$(dirname "$0")/../e2e/tmux_session.sh"
    # The wrapper keeps the terminal's modes before and after the run and
    # its exit status; the program runs as a job of its own, as from a shell.
    cat >"$WORK/run.sh" <<SCRIPT
set -m
trap : INT
cd "$WORK/run"
stty -g >"$WORK/modes.before"
sh -c 'echo \$\$ >"$WORK/pid"; exec env LANG=C.UTF-8 CUPS_SERVER="$SOCKET" HOME="$HOME" CUPS_SERVERROOT="$CUPS_SERVERROOT" "\$0"' "$PROGRAM"
status=\$?
stty -g >"$WORK/modes.after"
echo \$status >"$WORK/status"
sleep 600
SCRIPT
    for signal in TERM INT; do
      rm -f "$WORK/status" "$WORK/pid"
      start_service --trickle
      tm new-session -d -s e2e -x 80 -y 25 "bash --norc --noprofile $WORK/run.sh"
      wait_row 1 "Do you want wnat the long or short printout (l/s)?"
      keys l Enter p Enter y Enter
      wait_until service_misbehaves || fail "SIG$signal: the service was never asked"
      if [[ $signal == INT ]]; then keys C-c; else kill -TERM "$(cat "$WORK/pid")"; fi
      expect_exit_status "$WORK/status" $((128 + $(kill -l $signal)))
      [[ $(cat "$WORK/modes.before") == "$(cat "$WORK/modes.after")" ]] || fail "SIG$signal: the terminal's modes differ"
      tm kill-session -t e2e
    done
    # The terminal primitives' fail() counts and goes on.
    ((failures == 0)) || exit 1
    ;;
  a_killed_service_says_it_closed_the_connection)
    # The service quits as the job is made (request 2) or at the job's
    # first status check (request 4): at once, and in those words.
    for request in 2 4; do
      start_service --close-at $request
      piped_run "$PROGRAM" "printf 'l\np\n'"
      expect_error_stop 24 "quit at request $request"
      expect_error_line "fake: " "quit at request $request"
      expect_error_line "(the print service at $SOCKET closed the connection; " "quit at request $request"
      expect_within 2500 "quit at request $request"
    done
    ;;
  a_silent_service_says_it_did_not_answer)
    # A service that takes every request and answers none, from the
    # question for the default printer on, or from the job's first status
    # check on.
    no_parallel_port
    start_service --silent
    piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\np\n'"
    expect_error_stop 24 "silent from the first request"
    expect_error_line "roster-report: error 24 at 40: $ANSWERED (" "silent from the first request"
    expect_error_line "; then /dev/lp0 was tried: No such file or directory)" "silent from the first request"
    start_service --silent --from 4
    piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\np\n'"
    expect_error_stop 24 "silent from the first status check"
    expect_error_line "roster-report: error 24 at 40: fake: the printer is not answering ($ANSWERED; " \
      "silent from the first status check"
    ;;
  a_silent_answer_on_the_paper_stops_with_24)
    # A queue with a driver is asked for its paper (request 2) before the
    # job is made: a service silent from there stops the run within one
    # answer timeout, and no job is made.
    start_service --driver --silent --from 2
    piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\np\n'"
    expect_error_stop 24 "silent on the paper"
    expect_error_line "roster-report: error 24 at 40: fake: the printer is not answering ($ANSWERED; " \
      "silent on the paper"
    expect_within 2500 "silent on the paper"
    ! grep -q 'Create-Job' "$WORK/requests" || fail "silent on the paper: a job was made"
    ;;
  a_paper_that_makes_no_sense_is_laid_out_as_one_not_told)
    # A queue with a driver lays the text out on the paper it tells; a
    # paper whose margins or sizes make no sense (a PPD's top margin of
    # -900000 points, which the service gives as a margin past any int's
    # reach in points; a width at the end of the ints) is taken as not
    # told: the run prints, laid out as for a queue that tells nothing.
    start_service --driver
    piped_run "$PROGRAM" "printf 's\np\n'"
    [[ $RUN_STATUS == 0 ]] || fail "told no paper: the run ended with $RUN_STATUS"
    untold=$(grep -o 'Create-Job .*' "$WORK/requests")
    [[ $untold == *cpi=* ]] || fail "told no paper: no layout asked for: $untold"
    for paper in 21000,29700,635,635,31750000,1270 21000,29700,635,635,29826162,1270 \
      2147483647,29700,2147483646,0,1270,1270 21000,29700,11000,11000,1270,1270; do
      start_service --driver --paper "$paper"
      piped_run "$PROGRAM" "printf 's\np\n'"
      [[ $RUN_STATUS == 0 ]] || fail "$paper: the run ended with $RUN_STATUS"
      [[ $(grep -o 'Create-Job .*' "$WORK/requests") == "$untold" ]] ||
        fail "$paper: laid out as $(grep -o 'Create-Job .*' "$WORK/requests"), not as $untold"
    done
    # Told sensibly, the paper is what the layout takes.
    start_service --driver --paper 21590,27940,0,0,0,0
    piped_run "$PROGRAM" "printf 's\np\n'"
    [[ $RUN_STATUS == 0 ]] || fail "Letter: the run ended with $RUN_STATUS"
    [[ $(grep -o 'Create-Job .*' "$WORK/requests") == *page-top=0* ]] ||
      fail "Letter without margins: laid out as $(grep -o 'Create-Job .*' "$WORK/requests")"
    ;;
  hostile_names_reach_standard_error_as_text)
    # The printer's name, its state reasons and the service's status
    # message carry ESC sequences, C1 controls (a lone byte 0x9B, U+009B)
    # and format characters: the line on standard error still names the
    # printer and the fault, and holds none of them.
    for mode in --hostile "--hostile --refuse-jobs"; do
      start_service $mode
      piped_run "$PROGRAM" "printf 'l\np\n'"
      expect_error_stop 57 "$mode"
      expect_error_line "roster-report: error 57 at 40: fake" "$mode"
      expect_error_line "txt.exe" "$mode"
      expect_plain_text "$WORK/run/errors.txt" "$mode"
    done
    expect_error_line "refused" "--hostile --refuse-jobs"
    ;;
  job_options_reach_the_job_as_attributes)
    # -n and -o reach Create-Job as lp hands them, as IPP attributes and
    # never through a shell: several in one word, NAME alone and noNAME,
    # a value that a shell would act on kept as typed; an option of the
    # text layout that the command line names is the command line's.
    start_service --driver --attributes "$WORK/attributes"
    piped_run "$PROGRAM" "printf 's\np\n'" -n 3 -o media=A4 -o "sides=two-sided-long-edge page-ranges=1-2" \
      -o cpi=12 -o nocollate -o fit-to-page -o 'x-note=$(touch${IFS}owned);`touch${IFS}owned`|>owned' \
      -o "x-title='two words'"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
    for line in copies=3 media=A4 sides=two-sided-long-edge page-ranges=1-2 cpi=12 lpi=6 page-left=18 \
      collate=false fit-to-page=true 'x-note=$(touch${IFS}owned);`touch${IFS}owned`|>owned' 'x-title=two words'; do
      grep -qxF -- "$line" "$WORK/attributes" || fail "the job has not $line: $(cat "$WORK/attributes")"
    done
    [[ ! -e $WORK/run/owned && ! -e owned ]] || fail "a value was run as a command"
    ;;
  named_queue_is_asked_for_before_the_first_question)
    # -P names a queue the service does not know: one question, then the
    # run stops with the words of it; a queue it knows runs on and prints.
    start_service
    piped_run "$PROGRAM" "printf 'l\np\n'" -P other
    [[ $RUN_STATUS == 2 && ! -s $WORK/run/screen.txt ]] || fail "the run ended with $RUN_STATUS"
    expect_error_line "roster-report: other: the print service at $SOCKET does not know this queue (named by -P; lpstat -p -d lists its queues and the default)" "-P other"
    [[ $(cat "$WORK/requests") == "1 Get-Printer-Attributes" ]] || fail "other requests than the one question"
    piped_run "$PROGRAM" "printf 's\np\n'" -d fake
    [[ $RUN_STATUS == 0 && -s $WORK/jobs/job-1 ]] || fail "-d fake: the run ended with $RUN_STATUS"
    ;;
  named_queue_of_a_silent_service_runs_on)
    # The service takes the question and never answers: after one answer
    # timeout the run goes on, and a run to a file is written.
    start_service --silent
    piped_run "$SHORT_TIMEOUT_PROGRAM" "printf 'l\nf\nout.txt\n'" -P fake
    [[ $RUN_STATUS == 0 && -s $WORK/run/OUT.TXT ]] || fail "the run ended with $RUN_STATUS"
    expect_within 2500 "silent at the question"
    # An ending signal while the question waits ends the run by it at once,
    # before any question is asked.
    for signal in TERM INT; do
      start_service --trickle
      start_fed_run "$PROGRAM" -P fake
      wait_until service_misbehaves || fail "SIG$signal: the service was never asked"
      signal_fed_run $signal
      [[ $RUN_STATUS == $((128 + $(kill -l $signal))) ]] || fail "SIG$signal: the run ended with $RUN_STATUS"
      expect_within 1500 "SIG$signal at the question"
      [[ ! -s $WORK/run/screen.txt ]] || fail "SIG$signal: a question was asked"
    done
    ;;
  *) fail "no case $CASE" ;;
esac
echo "ok: $CASE"
