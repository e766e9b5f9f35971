#!/usr/bin/env bash
# The Windows program on a console under Wine: tmux gives Wine a terminal of
# 80x25, Wine makes it the program's console, send-keys types, capture-pane
# reads the screen back. One case per call:
#   console_test.sh CASE ROSTER_REPORT_EXE MAKE_SAMPLE_ROSTER_EXE DATA_DIR RUNNER...
# RUNNER runs a Windows program (wine-run.sh PREFIX). Exit status 77
# (skipped) when tmux is not installed.
set -u
case_name=$1 exe=$2 sample_maker=$3 data=$4
shift 4
runner=("$@")

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed (Debian package tmux); the console tests need it"
  exit 77
fi

dir=$(mktemp -d)
tmux_socket="$dir/tmux.sock"
tmux_target=win
source "$(dirname "$0")/../e2e/tmux_session.sh"
cleanup() {
  tmux_stop
  rm -rf "$dir"
}
trap cleanup EXIT

expect_status() { expect_exit_status "$dir/status" "$1"; }

# The terminal as the shell wants it after the run: line editing and echo
# back on, the cursor visible.
expect_console_restored() {
  grep -qw -- '-icanon' "$dir/modes.after" && fail "the terminal is left without line editing"
  grep -qw -- '-echo' "$dir/modes.after" && fail "the terminal is left without echo"
  [[ "$(tm display -t win -p '#{cursor_flag}')" == 1 ]] || fail "the cursor is left hidden"
}

# The program's options, where a case sets them; a case that defines
# case_roster writes its own roster with it in place of the sample.
options=()

# Starts the program on the sample roster in a fresh 80x25 session; the
# session keeps the exit status and the terminal's modes after the run.
# With ANSWERS, they are piped in and the pipe is then held open, so that
# the program waits on it for more.
start() {
  local answers=${1:-}
  mkdir "$dir/work"
  if declare -F case_roster >/dev/null; then
    (cd "$dir/work" && case_roster)
  else
    (cd "$dir/work" && "${runner[@]}" "$sample_maker" >/dev/null 2>&1) || fail "no sample roster"
  fi
  local command
  printf -v command '%q ' "${runner[@]}" "$exe" "${options[@]}"
  [[ -n $answers ]] && command="{ printf '$answers'; sleep 600; } | $command"
  cat >"$dir/run.sh" <<SCRIPT
cd "$dir/work"
$command
status=\${PIPESTATUS[-1]}
# Wine's console hands the terminal's modes back after the program is
# gone, from a process of its own that a busy machine may keep waiting:
# the modes are read once it has, or after five seconds as they are. They
# are in place before the status, which the case waits for.
for _ in \$(seq 50); do stty -a | grep -qw -- -icanon || break; sleep 0.1; done
stty -a > "$dir/modes.after"
echo \$status > "$dir/status"
sleep 600
SCRIPT
  tm new-session -d -s win -x 80 -y 25 "bash --norc --noprofile $dir/run.sh"
  tm set -t win window-size manual
}

readonly kLayout="Do you want wnat the long or short printout (l/s)?"
readonly kFirstPilot="Next pilot is Arthur Pemberley"
readonly kReport="Do you wish to print his stats (y/n)?"

# The opening questions answered for a short table in OUT.TXT.
answer_opening_questions() {
  wait_row 1 "$kLayout"
  keys s Enter f Enter o u t . t x t Enter
  wait_row 1 "$kFirstPilot"
  wait_row 2 "$kReport"
}

case "$case_name" in
  questions_line_keys_and_a_pilot_screen)
    start
    wait_row 1 "$kLayout"
    keys x y
    wait_row 1 "$kLayout xy"
    keys BSpace
    wait_row 1 "$kLayout x"
    keys q r Escape
    wait_row 1 "$kLayout"
    keys Left s Enter
    wait_row 2 "Send output to printer or file (p/f)?"
    keys f Enter o u t . t x t Enter
    wait_row 1 "$kFirstPilot"
    keys y Enter
    wait_row 3 "Stats for the pilot Capt. Arthur Pemberley"
    wait_row 21 "Number of missions flown with French units is NONE"
    wait_row 22 "Hit RETURN for next Pilot"
    wait_row 23 "?"
    [[ "$(cursor)" == 2,22 ]] || fail "the cursor is not after the prompt"
    keys Enter
    wait_row 1 "Next pilot is Kurt Haselbach"
    ;;
  letters_beyond_ascii_are_the_code_pages)
    # A letter that the code page has, typed on the console, is echoed and
    # kept; the file is named with a to z alone in capitals (in UTF-16,
    # which reaches the Unix side as UTF-8); the euro sign, which the code
    # page lacks, is dropped. The file holds the Linux bytes.
    start
    wait_row 1 "$kLayout"
    keys s Enter f Enter
    wait_row 3 "What is file name for output?"
    keys b ö l c k e € ß . t x t
    wait_row 3 "What is file name for output? bölckeß.txt"
    keys Enter
    wait_row 1 "$kFirstPilot"
    for _ in $(seq 22); do keys Enter; done
    expect_status 0
    cmp -s "$dir/work/BöLCKEß.TXT" "$data/short_sample_run.txt" ||
      fail "no BöLCKEß.TXT with the run's table: $(ls "$dir/work")"
    expect_console_restored
    ;;
  every_pilot_in_the_file_is_the_linux_bytes)
    start
    answer_opening_questions
    # Enter answers every pilot's question and every wait.
    for _ in $(seq 22); do keys Enter; done
    expect_status 0
    cmp -s "$dir/work/OUT.TXT" "$data/short_sample_run.txt" || fail "OUT.TXT differs: $(cmp "$dir/work/OUT.TXT" "$data/short_sample_run.txt" 2>&1)"
    expect_console_restored
    ;;
  the_last_screen_stays_above_the_closing_line)
    # The last pilot's screen stays whole, the line that says where the
    # reports went just below its last text.
    start
    answer_opening_questions
    for _ in $(seq 22); do keys Enter; done
    expect_status 0
    wait_row 1 "Next pilot is Ulrich Sembach"
    wait_row 21 "Hit RETURN for next Pilot"
    wait_row 22 "?"
    closing="$(row 23)$(row 24)"
    [[ "$closing" == "roster-report: 11 short reports written to "*'\OUT.TXT' ]] ||
      fail "the closing line is not just below the last text: [$closing]"
    ;;
  ctrl_c_keeps_the_file_and_restores)
    start
    answer_opening_questions
    keys y Enter
    wait_row 22 "Hit RETURN for next Pilot"
    keys C-c
    expect_status 130
    # The header and the first pilot's line, as written before the key.
    cmp -s "$dir/work/OUT.TXT" <(head -n 4 "$data/short_sample_run.txt") || fail "OUT.TXT is not the first pilot's table"
    expect_console_restored
    ;;
  ctrl_c_ends_a_wait_on_piped_answers_at_once)
    # Ctrl-C ends the writer of the answers too: its end of input must not
    # be taken for answers to the questions that follow.
    start 's\nf\nout.txt\ny\n'
    wait_row 22 "Hit RETURN for next Pilot"
    keys C-c
    expect_status 130
    cmp -s "$dir/work/OUT.TXT" <(head -n 4 "$data/short_sample_run.txt") || fail "OUT.TXT is not the first pilot's table"
    expect_console_restored
    ;;
  export_on_the_console_shows_the_letters)
    # The export reaches the console as text, whatever its code page: a
    # name's code-page letter (0x81) shows as the letter.
    options=(--export=csv)
    # One pilot, "J\x81rgen" and one mission, the rest of his record 0.
    case_roster() {
      { printf '\0\0\1\0J\201rgen'; head -c 19 /dev/zero; printf '\1'; head -c 98 /dev/zero; } >ROSTER.DAT
    }
    start
    expect_status 0
    screen | grep -q '^1,Jürgen,german,Leutenant,OK,' || fail "no row of the pilot on the console: $(screen)"
    ;;
  *)
    echo "no such case: $case_name"
    exit 2
    ;;
esac

end_case "$case_name"
