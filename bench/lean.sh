#!/usr/bin/env bash
# Benchmark of what the program costs beyond its work: instructions
# (callgrind, which the machine's load does not move) of a one-pilot run
# with the answers piped and of 255 short reports and 255 stats sheets to a
# file; the pselect and signal-mask calls of a short run with the screen on
# /dev/null (strace); and the time from the start to the first question
# against a static program that writes one line, the two run by turns on
# one core (a
# one-pilot run whose answer is "n": the questions, one pilot's screen,
# the output file opened and closed). Each figure against its target; with
# BEFORE, a build of the program to measure beside it.
#   bench/lean.sh [RUNS [BEFORE]]   (default 201 runs)
set -euo pipefail
runs="${1:-201}"
before="${2:-}"
source "$(dirname "$0")/common.sh"
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)"; exit 1; }
command -v strace >/dev/null || { echo "strace is missing (apt-get install strace)"; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-lean-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/one" "$work/all"
"$build/tools/make-sample-roster" "$work/one/ROSTER.DAT" --pilots 1
"$build/tools/make-sample-roster" "$work/all/ROSTER.DAT" --pilots 255
printf 's\nf\nout.txt\n' > "$work/short"
printf 'l\nf\nout.txt\n' > "$work/long"
printf 's\nf\nout.txt\nn\n' > "$work/no"

# Instructions of one run of PROGRAM in FOLDER, the answers from FILE
# through a pipe, the screen to /dev/null.
instructions() {  # program, folder, answers file
  (cd "$2" && cat "$3" | valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}
millions() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }

waits() {  # program: pselect6 and rt_sigprocmask calls of a short run onto /dev/null
  (cd "$work/all" && strace -f -c -o "$work/calls" -e trace=pselect6,rt_sigprocmask "$1" <"$work/short" >/dev/null)
  awk '$NF == "pselect6" || $NF == "rt_sigprocmask" { s += $4 } END { print s + 0 }' "$work/calls"
}

# The pairs are timed on one core, the last one this shell may use, so that
# neither program of a pair pays for a move to another core; and on copies
# made side by side in the work folder: the same file starts up to 10%
# sooner or later by where its pages lie (a fresh copy of the static line
# took 0.38 ms where the one the build had made took 0.43 ms).
cp "$build/bench/one-line" "$work/one-line"
one_core=()
if command -v taskset >/dev/null; then
  one_core=(taskset -c "$(taskset -cp $$ | sed 's/.*[,-]//; s/.*: //')")
fi

measure() {  # label, program
  local one short long calls figures
  echo "$1 ($2):"
  one=$(instructions "$2" "$work/one" "$work/short")
  short=$(instructions "$2" "$work/all" "$work/short")
  long=$(instructions "$2" "$work/all" "$work/long")
  calls=$(waits "$2")
  verdict "a one-pilot run, answers piped" "$(millions "$one")" "at most 0.35 M" $((one <= 350000))
  verdict "255 short reports to a file" "$(millions "$short")" "at most 5.0 M" $((short <= 5000000))
  verdict "255 stats sheets to a file" "$(millions "$long")" "at most 8.0 M" $((long <= 8000000))
  verdict "pselect and signal-mask calls, screen on /dev/null" "$calls" "at most 10" $((calls <= 10))
  cp "$2" "$work/timed-$1"
  figures=$(cd "$work/one" && "${one_core[@]}" "$build/bench/time-interleaved" "$runs" "$work/no" "$work/timed-$1" -- /dev/null "$work/one-line")
  eval "$figures"  # program_ms, floor_ms, ratio, min, max
  verdict "start to the first question against one static line" \
    "${ratio}x (pairs ${min}x to ${max}x; $program_ms ms against $floor_ms ms)" "at most 1.8x" \
    "$(within "$ratio" 1.8)"
  start_ratio=$ratio
}

if [ -n "$before" ]; then
  measure before "$before"
  before_start=$start_ratio
  status=0  # the targets are the program's now, not the earlier build's
fi
measure now "$program"
# A machine whose system calls cost more puts every build higher against
# the static line: beside an earlier build, the start of the two compared.
if [ -n "$before" ]; then
  awk -v n="$start_ratio" -v b="$before_start" \
    'BEGIN { printf "the start now against the build before: %.3fx its time\n", n / b }'
fi
exit $status
