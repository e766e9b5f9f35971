#!/usr/bin/env bash
# Benchmark of a key's echo on a terminal: the instructions (callgrind) that
# a key typed at a prompt costs, from its read to the terminal's refresh,
# the program running in a detached 80x25 tmux session on a one-pilot
# roster. Two runs answer the same; the second also types KEYS letters at
# the first question and erases them with Backspace. Their difference over
# twice KEYS is the cost of a key; prints it against its target.
#   bench/key_echo.sh [KEYS [PROGRAM]]   (default 20; PROGRAM: another build
#                                       of the program, such as an earlier one)
set -euo pipefail
keys="${1:-20}"
source "$(dirname "$0")/common.sh"
program="${2:-$program}"
command -v tmux >/dev/null || { echo "tmux is not installed (Debian package tmux)"; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)"; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-key-echo-XXXXXX")"
tm() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$build/tools/make-sample-roster" ROSTER.DAT --pilots 1
question="Do you want wnat the long or short printout (l/s)?"

wait_row() {  # n, text
  for _ in $(seq 600); do
    [ "$(tm capture-pane -t bench -p | sed -n "${1}p")" = "$2" ] && return 0
    sleep 0.05
  done
  echo "the screen did not show [$2] on row $1"; exit 1
}

run() {  # extra letters to type and erase
  rm -f OUT.TXT log
  tm new-session -d -s bench -x 80 -y 25 \
    "LANG=C.UTF-8 valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file=$work/log $program; sleep 600"
  wait_row 1 "$question"
  local i
  for ((i = 0; i < $1; i++)); do tm send-keys -t bench x; done
  for ((i = 0; i < $1; i++)); do tm send-keys -t bench BSpace; done
  wait_row 1 "$question"
  tm send-keys -t bench l Enter f Enter out.txt Enter n Enter
  for _ in $(seq 600); do
    grep -q 'Collected' log 2>/dev/null && break
    sleep 0.05
  done
  tm kill-session -t bench
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' log
}

plain=$(run 0)
typed=$(run "$keys")
per_key=$(( (typed - plain) / (2 * keys) ))
echo "a key's echo on an 80x25 terminal (tmux), $keys letters typed and erased:"
verdict "instructions a key" "$per_key" "at most 8000" $((per_key <= 8000))
exit $status
