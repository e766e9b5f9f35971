#!/usr/bin/env bash
# End-to-end tests of the program on a real terminal: tmux runs the built
# binary in a detached 80x25 session, send-keys types, capture-pane -p reads
# the screen back, whole rows are compared; every wait polls for the screen
# or file it expects (tmux_session.sh). One case per call:
#   terminal_test.sh CASE ROSTER_REPORT MAKE_SAMPLE_ROSTER MAKE_TERMINAL_ROSTER
# Exit status 77 (skipped) when tmux is not installed. ROSTER_E2E_WRAP, when
# set, is put before the program (for instance "valgrind -q").
set -u
case_name=$1
binary=$(realpath "$2") sample_maker=$(realpath "$3") terminal_maker=$(realpath "$4")

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed (Debian package tmux); the terminal tests need it"
  exit 77
fi

dir=$(mktemp -d)
tmux_socket="$dir/tmux.sock"
tmux_target=e2e
source "$(dirname "${BASH_SOURCE[0]}")/tmux_session.sh"
cleanup() {
  tmux_stop
  rm -rf "$dir"
}
trap cleanup EXIT

# Starts the run in a fresh session of the given size. The wrapper keeps the
# terminal's modes before and after the run, the exit status, the program's
# pid, then prints a prompt as a shell would and waits.
start() {
  local columns=${1:-80} rows=${2:-25}
  # The wrapper runs the program as a job of its own (set -m), as a shell
  # does: Ctrl-C and Ctrl-Z reach the program alone, and a stop is a real
  # stop (the kernel drops stops sent to an orphaned process group). A
  # stopped job is brought back with fg once the test creates "resume"
  # (one stop per run).
  # The trap keeps the wrapper alive when its job dies by SIGINT.
  cat >"$dir/run.sh" <<SCRIPT
set -m
trap : INT
cd "$dir/work"
stty -g > "$dir/modes.before"
sh -c 'echo \$\$ > "$dir/pid"; exec env LANG=C.UTF-8 ${ROSTER_E2E_WRAP:-} "\$0"' "$binary"
status=\$?
[ "\$status" = 148 ] && stty -g > "$dir/modes.stopped"
[ "\$status" = 148 ] && while [ ! -e "$dir/resume" ]; do sleep 0.05; done
# A simple command, not a compound one (bash leaves a compound command when
# its job dies by SIGINT), and fg's standard error untouched (bash gives
# the job the terminal through it).
resume=true
[ "\$status" = 148 ] && resume=fg
\$resume >/dev/null
resumed=\$?
[ "\$status" = 148 ] && status=\$resumed
# The status comes last: once it is there, so are the modes.
stty -g > "$dir/modes.after"
echo \$status > "$dir/status"
printf 'PROMPT\$ '

sleep 600
SCRIPT
  tm new-session -d -s e2e -x "$columns" -y "$rows" "bash --norc --noprofile $dir/run.sh"
  tm set -t e2e window-size manual
  tm pipe-pane -t e2e -o "cat >> $dir/traffic"
}

expect_modes_restored() {
  if [[ "$(cat "$dir/modes.before")" != "$(cat "$dir/modes.after")" ]]; then
    fail "stty -g differs after the run: before $(cat "$dir/modes.before"), after $(cat "$dir/modes.after")"
  fi
}

expect_status() { expect_exit_status "$dir/status" "$1"; }

# The screens that the transcript of a piped run shows for the same keys:
# page N of it (pages part at each screen clear; the opening questions are
# page 1, the first pilot page 2), as the terminal shows it.
transcript_page() {
  local keys=$1 page=$2
  local piped="$dir/piped"
  rm -rf "$piped" && mkdir "$piped" && cp "$dir/work/ROSTER.DAT" "$piped/"
  (cd "$piped" && printf '%b' "$keys" | LANG=C.UTF-8 "$binary" >"$dir/transcript")
  # A page ends with the Enter that left it: that last line break is no row.
  awk -v RS='\f' -v page="$page" 'NR == page + 1 { printf "%s", $0 }' "$dir/transcript" \
    | sed 's/ *$//' | sed '$ { /^$/d }'
}

# After a pilot's n: the next pilot's question is up in full, or the run
# has ended.
next_pilot_or_end() {
  [[ -s "$dir/status" ]] && return 0
  local first
  first=$(row 1)
  [[ "$first" == "Next pilot is "* && "$first" != "$1" ]] && row_reads 2 "Do you wish to print his stats (y/n)?"
}

traffic_has() { grep -qF -- "$1" "$dir/traffic"; }

# The rows from row N up to the shell's prompt, joined: what was written
# there, however many rows it wrapped over. Waits for the prompt.
prompt_shown() { screen | grep -q '^PROMPT\$'; }
text_down_to_the_prompt() {
  poll prompt_shown || fail "no prompt after the run"
  screen | sed -n "$1,\$p" | sed '/^PROMPT\$/,$d' | tr -d '\n'
}

mkdir "$dir/work"
# The program on the sample roster, waiting at its first question.
start_on_sample() {
  (cd "$dir/work" && "$sample_maker")
  start
  wait_row 1 "Do you want wnat the long or short printout (l/s)?"
}

# A 60x15 window: the rows that hold the cursor are in view, the notice on
# the last row; growing the window brings the whole screen back.
small_window_follows_the_prompt() {
  (cd "$dir/work" && "$sample_maker")
  start 60 15
  wait_row 1 "Do you want wnat the long or short printout (l/s)?"
  wait_row 15 "window 60x15: 80x24 needed"
  keys l Enter f Enter out.txt Enter
  wait_row 1 "Next pilot is Arthur Pemberley"
  keys y Enter
  # The wait after the summary is on the model's 24th row: here the 14th.
  wait_row 13 "Hit RETURN for next Pilot"
  keys a b
  wait_row 14 "? ab"
  [[ "$(cursor)" == "4,13" ]] || fail "cursor at $(cursor), expected after the typed ab"
  transcript_page 'l\nf\nout.txt\ny\n\nn\n' 2 | sed '$ s/?$/? ab/' >"$dir/expected"
  tm resize-window -t e2e -x 80 -y 25
  wait_row 24 "? ab"
  expect_screen "$dir/expected" "after growing to 80x25"
  keys Enter
  wait_row 1 "Next pilot is Kurt Haselbach"
}

# A terminal that cannot draw gets the plain transcript: no escape sequence.
transcript_for_a_terminal_that_cannot_draw() {
  (cd "$dir/work" && "$sample_maker")
  ROSTER_E2E_WRAP="env $1 ${ROSTER_E2E_WRAP:-}" start
  # The screen clear is a form feed, which the terminal takes as a line feed.
  wait_row 2 "Do you want wnat the long or short printout (l/s)?"
  keys a b c
  wait_row 2 "Do you want wnat the long or short printout (l/s)? abc"
  # Each erasure is shown as such a terminal can: back, blank, back.
  keys BSpace BSpace BSpace s Enter
  wait_row 2 "Do you want wnat the long or short printout (l/s)? s"
  wait_row 3 "Send output to printer or file (p/f)?"
  keys C-c
  expect_status 130
  expect_modes_restored
  # All of the run's traffic is in once the prompt after it is.
  poll traffic_has 'PROMPT$ ' || fail "the prompt never reached the traffic"
  if grep -q $'\e' "$dir/traffic"; then
    fail "an escape sequence reached the terminal: $(od -c "$dir/traffic" | head -5)"
  fi
  traffic_has $'abc\b \b\b \b\b \bs' || fail "the erasures did not reach the terminal: $(od -c "$dir/traffic" | head -5)"
}

# Starts the run with descriptor N written to FILE instead of the terminal.
start_redirected() {
  local n=$1 file=$2
  printf '%s\n' 'n=$1 file=$2' 'shift 2' 'eval "exec \"\$@\" $n>\"\$file\""' >"$dir/redirect.sh"
  ROSTER_E2E_WRAP="sh $dir/redirect.sh $n $file ${ROSTER_E2E_WRAP:-}" start
}

# Standard output in a log, no roster: the terminal still learns why.
error_line_reaches_the_terminal() {
  start_redirected 1 "$dir/log.txt"
  expect_status 1
  wait_row 3 'PROMPT$'
  [[ "$(row 1)$(row 2)" == "roster-report: ROSTER.DAT: No such file or directory (run roster-report in the folder that holds the game's ROSTER.DAT, or name that folder with -C)" ]] ||
    fail "no error line on the terminal: [$(row 1)$(row 2)]"
  [[ "$(cat "$dir/log.txt")" == $'\nError 5  at pgm-ctr: 11 ' ]] || fail "the log holds [$(cat "$dir/log.txt")]"
}

# Standard error in a file: the end of a normal run says nothing there.
no_end_of_run_line_off_the_terminal() {
  (cd "$dir/work" && "$sample_maker" ROSTER.DAT --pilots 1)
  start_redirected 2 "$dir/errors.txt"
  wait_row 1 "Do you want wnat the long or short printout (l/s)?"
  keys l Enter f Enter out.txt Enter
  wait_row 2 "Do you wish to print his stats (y/n)?"
  keys y Enter
  wait_row 23 "Hit RETURN for next Pilot"
  keys Enter
  expect_status 0
  # The Enter on the 24th line scrolled the screen by one: the prompt comes
  # just below its last text.
  wait_row 24 'PROMPT$'
  [[ ! -s "$dir/errors.txt" ]] || fail "standard error got [$(cat "$dir/errors.txt")]"
  [[ "$(row 22)" == "Hit RETURN for next Pilot" ]] || fail "the last screen is gone: [$(row 22)]"
  [[ "$(row 25)" == "" ]] || fail "row 25 is not blank: [$(row 25)]"
}

# A whole pilot's screen at 80x25, standard error on the terminal: after
# the end the screen is all there, the closing line on the 24th row just
# below its last text, the prompt on the 25th; nothing scrolled away.
last_screen_kept_after_the_end() {
  (cd "$dir/work" && "$sample_maker" ROSTER.DAT --pilots 1)
  start
  wait_row 1 "Do you want wnat the long or short printout (l/s)?"
  keys l Enter f Enter out.txt Enter
  wait_row 2 "Do you wish to print his stats (y/n)?"
  keys y Enter
  wait_row 24 "?"
  keys Enter
  expect_status 0
  # The Enter on the 24th line scrolls the screen by one, as the program's
  # own screen does: its rows 2 to 24 are rows 1 to 23 now.
  { transcript_page 'l\nf\nout.txt\ny\n\n' 2 | sed -n '2,24p'
    echo "roster-report: 1 stats sheet written to $dir/work/OUT.TXT"
    echo 'PROMPT$'; } >"$dir/expected"
  expect_screen "$dir/expected" "the screen after the end"
}

# A locale that is not UTF-8: the screen and the closing line keep to its
# character set, here the C locale's ASCII, whatever the variables' names.
c_locale_keeps_to_ascii() {
  local folder=$'J\xc3\xbcrgen'
  rmdir "$dir/work" && mkdir "$dir/$folder" && ln -s "$folder" "$dir/work"
  (cd "$dir/work" && "$terminal_maker")
  ROSTER_E2E_WRAP="env LC_ALL=C ${ROSTER_E2E_WRAP:-}" start
  wait_row 1 "Do you want wnat the long or short printout (l/s)?"
  keys l Enter f Enter out.txt Enter
  wait_row 1 "Next pilot is Esc?Name"
  keys C-c
  expect_status 130
  tm kill-server
  rm -f "$dir/status" "$dir/traffic"
  (cd "$dir/work" && "$sample_maker" --force ROSTER.DAT --pilots 1)
  ROSTER_E2E_WRAP="env LC_ALL=C ${ROSTER_E2E_WRAP:-}" start
  wait_row 1 "Do you want wnat the long or short printout (l/s)?"
  keys l Enter f Enter out.txt Enter
  wait_row 2 "Do you wish to print his stats (y/n)?"
  keys n Enter
  expect_status 0
  closing=$(text_down_to_the_prompt 3)
  [[ "$closing" == "roster-report: no stats sheets written; $dir/J?rgen/OUT.TXT is empty" ]] ||
    fail "the closing line is not in ASCII, just below the text: [$closing]"
  poll traffic_has 'PROMPT$ ' || fail "the prompt never reached the traffic"
  if LC_ALL=C grep -q $'[\x80-\xff]' "$dir/traffic"; then
    fail "a byte beyond ASCII reached the terminal: $(od -c "$dir/traffic" | grep -m3 '[0-9]\{3\}')"
  fi
}

# A fault kills the program (here a SIGSEGV or SIGABRT sent from outside,
# which the program cannot tell from its own): the modes and the cursor
# come back before it dies by that signal.
fatal_signals_restore_the_terminal() { signals_restore_the_terminal SEGV ABRT; }

# Every signal whose default action would end the process (but SIGKILL,
# SIGSTOP's kin do not) ends the run by that signal with the terminal put
# back: those that ask the run to end, the real-time ones among them, and
# the faults. SIGPIPE and SIGXFSZ are ignored: a write then fails instead.
every_signal_that_would_end_it_restores_the_terminal() {
  signals_restore_the_terminal USR1 USR2 ALRM VTALRM PROF XCPU IO PWR STKFLT RTMIN RTMIN+1 RTMIN+2 RTMIN+5 RTMAX \
    ILL TRAP SYS
}

# Each SIGNAL in turn, sent while the first question waits, ends the run by
# that signal with the modes and the cursor put back.
signals_restore_the_terminal() {
  local signal
  (cd "$dir/work" && "$sample_maker")
  for signal in "$@"; do
    rm -f "$dir/status" "$dir/modes.after" "$dir/pid"
    # A server of its own for each signal: a new session on the socket of a
    # server that is still shutting down may not start.
    tmux_socket="$dir/tmux.$signal.sock"
    start
    wait_row 1 "Do you want wnat the long or short printout (l/s)?"
    keys a b
    wait_row 1 "Do you want wnat the long or short printout (l/s)? ab"
    kill -"$signal" "$(cat "$dir/pid")"
    expect_status $((128 + $(kill -l "$signal")))
    expect_modes_restored
    [[ "$(tm display -t e2e -p '#{cursor_flag}')" == 1 ]] || fail "SIG$signal: the cursor stays hidden"
    tm kill-server
  done
}

case "$case_name" in
  opening_questions_and_line_keys)
    (cd "$dir/work" && "$sample_maker")
    start
    question="Do you want wnat the long or short printout (l/s)?"
    wait_row 1 "$question"
    # The cursor stands after the "? ", where the answer comes.
    [[ "$(cursor)" == "$((${#question} + 1)),0" ]] || fail "cursor at $(cursor), expected after the prompt"
    keys s BSpace l x Left
    wait_row 1 "$question l"
    [[ "$(cursor)" == "$((${#question} + 2)),0" ]] || fail "cursor at $(cursor), expected after the l"
    keys Enter
    wait_row 2 "Send output to printer or file (p/f)?"
    keys p r i n t
    wait_row 2 "Send output to printer or file (p/f)? print"
    keys Escape
    wait_row 2 "Send output to printer or file (p/f)?"
    # Keys that do nothing: other arrows, Home, function keys, a modifier
    # form of Left, a character that the code page lacks.
    keys f Up Down Right Home End F1 F5 C-Left € Enter
    wait_row 2 "Send output to printer or file (p/f)? f"
    wait_row 3 "What is file name for output?"
    keys out.txt Enter
    wait_row 1 "Next pilot is Arthur Pemberley"
    [[ -e "$dir/work/OUT.TXT" ]] || fail "OUT.TXT was not created"
    ;;

  pilot_screens_and_normal_end)
    start_on_sample
    keys l Enter f Enter out.txt Enter
    # The screen is cleared before each pilot: the whole screen is his.
    wait_row 1 "Next pilot is Arthur Pemberley"
    transcript_page 'l\nf\nout.txt\ny\n\nn\n' 2 | sed '/^Do you/ s/? .*/?/' | head -2 >"$dir/expected"
    expect_screen "$dir/expected" "the first pilot's question"
    keys y Enter
    wait_row 23 "Hit RETURN for next Pilot"
    transcript_page 'l\nf\nout.txt\ny\n\nn\n' 2 >"$dir/expected"
    expect_screen "$dir/expected" "the first pilot's summary"
    keys Enter
    wait_row 1 "Next pilot is Kurt Haselbach"
    transcript_page 'l\nf\nout.txt\ny\n\nn\n' 3 | head -2 | sed '/^Do you/ s/? .*/?/' >"$dir/expected"
    expect_screen "$dir/expected" "the second pilot's question"
    # Every other pilot: n, each once his question is up, until the run
    # ends (a key typed after the end would reach the shell's screen).
    for _ in $(seq 20); do
      [[ -s "$dir/status" ]] && break
      shown=$(row 1)
      keys n Enter
      poll next_pilot_or_end "$shown" || fail "after [$shown] neither the next pilot nor the end came"
    done
    expect_status 0
    expect_modes_restored
    # The last pilot's screen stays whole; just below its last text the line
    # that says where the reports went, then the prompt.
    closing=$(text_down_to_the_prompt 3)
    [[ "$closing" == "roster-report: 1 stats sheet written to $dir/work/OUT.TXT" ]] ||
      fail "no line says where the report went, just below the text: [$closing]"
    [[ "$(row 1)" == "Next pilot is "* && "$(row 2)" == "Do you wish to print his stats (y/n)? n" ]] ||
      fail "the last pilot's screen is gone: [$(row 1)] [$(row 2)]"
    ;;

  letters_beyond_ascii_are_the_code_pages)
    # A letter that the code page has is echoed as typed and kept; the file
    # is named in UTF-8 with a to z alone in capitals; a character that the
    # code page lacks (the euro sign) is dropped.
    start_on_sample
    keys l Enter f Enter
    wait_row 3 "What is file name for output?"
    keys r é s u m é € . t x t
    wait_row 3 "What is file name for output? résumé.txt"
    keys BSpace BSpace BSpace BSpace BSpace BSpace b ö l c k e ß . t x t
    wait_row 3 "What is file name for output? résubölckeß.txt"
    keys Enter
    wait_row 1 "Next pilot is Arthur Pemberley"
    keys y Enter
    wait_row 23 "Hit RETURN for next Pilot"
    keys C-c
    expect_status 130
    [[ -s "$dir/work/RéSUBöLCKEß.TXT" ]] || fail "no RéSUBöLCKEß.TXT with the report: $(ls "$dir/work")"
    [[ "$(ls "$dir/work" | wc -l)" == 2 ]] || fail "other files were made: $(ls "$dir/work")"
    # The same bytes as a piped run's file with the first pilot alone.
    mkdir "$dir/piped" && cp "$dir/work/ROSTER.DAT" "$dir/piped/"
    (cd "$dir/piped" && printf 'l\nf\nout.txt\ny\n\n%s' "$(printf 'n\n%.0s' {1..20})" | "$binary" >/dev/null)
    cmp -s "$dir/work/RéSUBöLCKEß.TXT" "$dir/piped/OUT.TXT" || fail "the file differs from a piped run's"
    ;;

  ctrl_c_keeps_the_file_and_restores)
    start_on_sample
    keys l Enter f Enter out.txt Enter
    wait_row 1 "Next pilot is Arthur Pemberley"
    keys y Enter
    wait_row 23 "Hit RETURN for next Pilot"
    keys a b
    wait_row 24 "? ab"
    keys C-c
    expect_status 130
    expect_modes_restored
    # Just below the pilot's screen, scrolled up as far as it takes, the line
    # that says the run was interrupted and what the file holds, then the
    # prompt.
    wait_row 25 'PROMPT$'
    last=$(screen | grep -n '^? ab$' | cut -d: -f1)
    [[ -n $last && "$(row $((last - 1)))" == "Hit RETURN for next Pilot" ]] ||
      fail "the pilot's screen is gone: [$(screen)]"
    closing=$(text_down_to_the_prompt $((last + 1)))
    [[ "$closing" == "roster-report: interrupted; 1 stats sheet written to $dir/work/OUT.TXT" ]] ||
      fail "no line says what the interrupted run wrote, just below the text: [$closing]"
    [[ -s "$dir/work/OUT.TXT" ]] || fail "OUT.TXT lost what was written before Ctrl-C"
    ;;

  sigterm_restores|sighup_restores)
    start_on_sample
    keys a b
    wait_row 1 "Do you want wnat the long or short printout (l/s)? ab"
    if [[ "$case_name" == sigterm_restores ]]; then
      kill -TERM "$(cat "$dir/pid")"
      expect_status 143
    else
      kill -HUP "$(cat "$dir/pid")"
      expect_status 129
    fi
    expect_modes_restored
    # The line that says the run was interrupted, the shell's words for the
    # signal, then its prompt, just below the text, which stays.
    poll prompt_shown || fail "no prompt after the run"
    wait_row 1 "Do you want wnat the long or short printout (l/s)? ab"
    wait_row 2 "roster-report: interrupted; no report written"
    ;;

  ctrl_z_and_continue)
    start_on_sample
    keys a b
    wait_row 1 "Do you want wnat the long or short printout (l/s)? ab"
    tty=$(tm display -t e2e -p '#{pane_tty}')
    keys C-z
    wait_file "$dir/modes.stopped" || exit 1
    state=$(ps -o stat= -p "$(cat "$dir/pid")")
    [[ "$state" == T* ]] || fail "the program did not stop on Ctrl-Z (state $state)"
    [[ "$(cat "$dir/modes.stopped")" == "$(cat "$dir/modes.before")" ]] || fail "the modes are not restored while stopped"
    # Someone writes on the terminal meanwhile; continuing repaints.
    printf '\033[H\033[2Jgarbage' >"$tty"
    touch "$dir/resume"
    wait_row 1 "Do you want wnat the long or short printout (l/s)? ab"
    [[ "$(stty -g <"$tty")" != "$(cat "$dir/modes.before")" ]] || fail "raw mode did not come back on continue"
    keys c Enter
    wait_row 2 "Send output to printer or file (p/f)?"
    wait_row 1 "Do you want wnat the long or short printout (l/s)? abc"
    keys C-c
    expect_status 130
    expect_modes_restored
    ;;

  resize_repaints)
    start_on_sample
    keys l Enter f Enter out.txt Enter
    wait_row 1 "Next pilot is Arthur Pemberley"
    keys y Enter
    wait_row 23 "Hit RETURN for next Pilot"
    transcript_page 'l\nf\nout.txt\ny\n\nn\n' 2 >"$dir/expected"
    # Smaller than 80x25: the rows that hold the cursor and a notice below
    # them, nothing scrolled.
    { sed -n '14,24p' "$dir/expected" | cut -c1-40 | sed 's/ *$//'; echo "window 40x12: 80x24 needed"; } >"$dir/expected.small"
    tm resize-window -t e2e -x 40 -y 12
    expect_screen "$dir/expected.small" "at 40x12, the model's rows around the cursor" 12
    tm resize-window -t e2e -x 80 -y 25
    expect_screen "$dir/expected" "after growing back to 80x25"
    keys Enter
    wait_row 1 "Next pilot is Kurt Haselbach"
    ;;

  glyphs_control_bytes_and_error_stop)
    (cd "$dir/work" && "$terminal_maker")
    start
    wait_row 1 "Do you want wnat the long or short printout (l/s)?"
    keys l Enter f Enter out.txt Enter
    # Byte 27 shows as its glyph.
    wait_row 1 "Next pilot is Esc←Name"
    keys n Enter
    # Byte 12 clears the screen model in the middle of the name.
    wait_row 1 "Name"
    wait_row 2 "Do you wish to print his stats (y/n)?"
    [[ "$(row 3)" == "" ]] || fail "row 3 should be blank: [$(row 3)]"
    keys n Enter
    # The roster claims a third record that is not there: the error stop.
    expect_status 1
    expect_modes_restored
    # The last pilot's screen and the error stop stay whole; just below them
    # the error line (two rows), then the prompt.
    wait_row 7 'PROMPT$'
    [[ "$(row 1)" == "Name" && "$(row 2)" == "Do you wish to print his stats (y/n)? n" && -z "$(row 3)" ]] ||
      fail "the last pilot's screen is gone: [$(row 1)] [$(row 2)] [$(row 3)]"
    [[ "$(row 4)" =~ ^Error\ 5\ \ at\ pgm-ctr:\ [0-9]+$ ]] || fail "row 4 is not the error stop: [$(row 4)]"
    [[ "$(row 5)$(row 6)" == "roster-report: error 5 at 31: ROSTER.DAT: "* ]] ||
      fail "no error line below the screen: [$(row 5)$(row 6)]"
    # Neither byte reached the terminal raw: no form feed, and every ESC in
    # the traffic starts a CSI sequence. The prompt after the run is the
    # last of the traffic.
    poll traffic_has 'PROMPT$ ' || fail "the prompt never reached the traffic"
    traffic=$(tr -d '\n' <"$dir/traffic" | od -An -tx1 | tr -s ' \n' ' ')
    [[ "$traffic" != *" 0c "* ]] || fail "a form feed reached the terminal"
    escapes=$(grep -o $'\e.' "$dir/traffic" | grep -vc $'\e\\[')
    [[ "$escapes" == 0 ]] || fail "$escapes ESC bytes reached the terminal outside CSI sequences"
    ;;

  output_file_naming_the_terminal_is_refused)
    # The terminal the program runs on, through a link of the work folder
    # (its own name is in /dev, which is refused as such): error 75, and no
    # report goes onto the screen.
    start_on_sample
    tty=$(tm display -t e2e -p '#{pane_tty}')
    ln -s "$tty" "$dir/work/TTY"
    keys l Enter f Enter tty Enter
    expect_status 1
    expect_modes_restored
    poll prompt_shown || fail "the shell's prompt never came"
    screen | grep -q '^Error 75  at pgm-ctr: 21' || fail "no error stop 75 at 21 on the screen"
    [[ "$(screen | tr -d '\n')" == *"TTY: the name opens a terminal (reports go to a file or the printer, never to a screen)"* ]] ||
      fail "no error line for the terminal: [$(screen)]"
    ! traffic_has 'Stats for the pilot' || fail "a report reached the terminal"
    ;;

  small_window_follows_the_prompt) small_window_follows_the_prompt ;;
  term_dumb_gives_the_transcript) transcript_for_a_terminal_that_cannot_draw TERM=dumb ;;
  term_unset_gives_the_transcript) transcript_for_a_terminal_that_cannot_draw "-u TERM" ;;
  error_line_reaches_the_terminal) error_line_reaches_the_terminal ;;
  no_end_of_run_line_off_the_terminal) no_end_of_run_line_off_the_terminal ;;
  fatal_signals_restore_the_terminal) fatal_signals_restore_the_terminal ;;
  every_signal_that_would_end_it_restores_the_terminal) every_signal_that_would_end_it_restores_the_terminal ;;
  last_screen_kept_after_the_end) last_screen_kept_after_the_end ;;
  c_locale_keeps_to_ascii) c_locale_keeps_to_ascii ;;

  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

end_case "$case_name"
