#!/usr/bin/env bash
# Benchmark of the terminal traffic: the program runs in a detached 80x25
# tmux session with what it sends to the terminal logged (pipe-pane -o);
# prints the bytes for typing one character at a prompt (target: at most
# 16), for whole pilot screens (target: at most twice the screen's visible
# characters plus 200) and the line ends that reach the terminal with their
# CR doubled (target: none), each against its target.
#   bench/terminal_bytes.sh [BUILD_DIR]   (default: the release build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ge 1 ]; then
  build="$(cd "$1" && pwd)"
else
  cmake --preset release >/dev/null
  cmake --build --preset release --target roster-report make-sample-roster >/dev/null
  build="$root/build/release"
fi
command -v tmux >/dev/null || { echo "tmux is not installed (Debian package tmux)"; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-terminal-bench-XXXXXX")"
tm() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$build/tools/make-sample-roster" ROSTER.DAT
: > traffic
tm new-session -d -s bench -x 80 -y 25 "sleep 0.3; LANG=C.UTF-8 $build/src/roster-report; sleep 600"
tm pipe-pane -t bench -o "cat >> $work/traffic"

row() { tm capture-pane -t bench -p | sed -n "${1}p"; }
wait_row() {  # n, text
  for _ in $(seq 200); do
    [ "$(row "$1")" = "$2" ] && { sleep 0.2; return 0; }
    sleep 0.05
  done
  echo "the screen did not show [$2] on row $1"; exit 1
}
wait_line() {  # text, on any row
  for _ in $(seq 200); do
    tm capture-pane -t bench -p | grep -qxF "$1" && { sleep 0.2; return 0; }
    sleep 0.05
  done
  echo "the screen did not show [$1]"; exit 1
}
sent() { stat -c %s traffic; }
# The screen's visible characters: its glyphs other than blanks.
visible() { tm capture-pane -t bench -p | tr -d ' \n' | wc -m; }
status=0
verdict() {  # name, value, target, pass
  if [ "$4" = 1 ]; then echo "  ok    $1: $2 (target $3)"; else echo "  MISS  $1: $2 (target $3)"; status=1; fi
}

question="Do you want wnat the long or short printout (l/s)?"
wait_row 1 "$question"
before=$(sent)
tm send-keys -t bench l
wait_row 1 "$question l"
typed=$(( $(sent) - before ))
before=$(sent)
tm send-keys -t bench BSpace
wait_row 1 "$question"
erased=$(( $(sent) - before ))
tm send-keys -t bench l Enter f Enter out.txt
wait_row 3 "What is file name for output? out.txt"
before=$(sent)
tm send-keys -t bench Enter

echo "Terminal traffic, bytes sent to an 80x25 terminal:"
verdict "typing one character" "$typed" "<= 16" $(( typed <= 16 ))
verdict "erasing it with Backspace" "$erased" "<= 16" $(( erased <= 16 ))
# Each pilot screen: from the Enter that leaves the screen before it to his
# summary with "Hit RETURN for next Pilot" (the screen clear, his name and
# question, the typed y, the summary).
wait_row 1 "Next pilot is Arthur Pemberley"
for pilot in 1 2; do
  if [ "$pilot" = 2 ]; then
    before=$(sent)
    tm send-keys -t bench Enter
    wait_row 1 "Next pilot is Kurt Haselbach"
  fi
  tm send-keys -t bench y Enter
  wait_line "Hit RETURN for next Pilot"
  bytes=$(( $(sent) - before ))
  characters=$(visible)
  limit=$(( 2 * characters + 200 ))
  verdict "pilot screen $pilot ($characters visible characters)" "$bytes" "<= $limit" $(( bytes <= limit ))
done
# What the terminal got, after its own output processing.
doubled=$(grep -c $'\r\r' traffic || true)
verdict "lines with a doubled CR" "$doubled" "0" $(( doubled == 0 ))
exit $status
