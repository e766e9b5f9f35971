#!/usr/bin/env bash
# Benchmark of the program's own work beside the rules' work: instructions
# (callgrind, which the machine's load does not move), answers through a
# pipe, the screen to /dev/null, on two rosters of 255 pilots: the sample's
# dozen over and over, and make-bench-roster's, whose fields are drawn over
# their whole ranges. It measures one-pilot runs, 255 short reports and 255
# stats sheets to a file, and in the long run of the drawn roster the masks,
# the screen model (with its display and stream) and the file path above
# the write itself, an item at a time; the pselect and signal-mask calls of
# a short run (strace); and the time from the start to the first question
# against a static program that writes one line, the two run by turns on
# one core (a one-pilot run whose answer is "n": the questions, one pilot's
# screen, the output file opened and closed). Each figure against its
# target; with BEFORE, a build of the program to measure beside it.
#   bench/lean.sh [RUNS [BEFORE]]   (default 201 runs)
set -euo pipefail
runs="${1:-201}"
before="${2:-}"
source "$(dirname "$0")/common.sh"
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)"; exit 1; }
command -v strace >/dev/null || { echo "strace is missing (apt-get install strace)"; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-lean-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/one" "$work/sample" "$work/drawn"
"$build/tools/make-sample-roster" "$work/one/ROSTER.DAT" --pilots 1
"$build/tools/make-sample-roster" "$work/sample/ROSTER.DAT" --pilots 255
"$build/bench/make-bench-roster" "$work/drawn/ROSTER.DAT"
printf 's\nf\nout.txt\n' > "$work/short"
printf 'l\nf\nout.txt\n' > "$work/long"
printf 's\nf\nout.txt\nn\n' > "$work/no"

# Instructions of one run of PROGRAM in FOLDER, the answers from FILE
# through a pipe, the screen to /dev/null; callgrind's further options
# after them.
instructions() {  # program, folder, answers file, [callgrind options]
  (cd "$2" && cat "$3" | valgrind --tool=callgrind --callgrind-out-file="$work/profile" "${@:4}" "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}
millions() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }
ratio() { awk -v n="$1" -v d="$2" 'BEGIN { printf "%.0f", n / d }'; }

# The inclusive instructions of every call into the functions that match
# PATTERN from a function that does not, read off the last profile: a
# toggle on those functions would stop counting inside a call that one of
# them makes to another.
calls_into() {  # pattern
  callgrind_annotate --tree=caller --threshold=100 "$work/profile" | awk -v pattern="$1" '
    / < / { callers[++n] = $0; next }
    / \* / {
      if ($0 ~ pattern)
        for (i = 1; i <= n; i++)
          if (callers[i] !~ pattern) { split(callers[i], f, " "); gsub(",", "", f[1]); sum += f[1] }
      n = 0
      next
    }
    { n = 0 }
    END { print sum + 0 }'
}

# The file path above the write: the output file channel's calls with all
# they call, less the system call of each of the output file's writes (the
# C library's write(), or the syscall() that the program's own write call
# makes on Linux, at its cost a call), over the items written.
file_path() {  # program
  local total calls items
  instructions "$1" "$work/drawn" "$work/long" >/dev/null
  total=$(calls_into 'rr::FileChannel::')
  calls=$(callgrind_annotate --tree=caller --threshold=100 "$work/profile" | awk '
    /\* .*(sysv\/linux\/write.c:write |x86_64\/syscall.S:syscall)/ { gsub(",", "", $1); cost += $1; calls += each; each = 0; next }
    / < / { c = $0; sub(/.*\(/, "", c); sub(/x\).*/, "", c); gsub(",", "", c); each += c; if ($0 ~ /PosixOutputFile::append/) file = c; next }
    / \* .*rr::writeCall/ { fileWrites = file; file = 0; each = 0; next }
    { each = 0; file = 0 }
    END { printf "%.0f", (calls ? cost / calls : 0) * fileWrites }')
  items=$(cd "$work/drawn" && "$build/bench/count-items" "$(cat "$work/long")")
  ratio $((total - calls)) "$items"
}

# The screen model's calls from the rest of the program, with everything
# they call (its display, the transcript and its stream).
screen_model() {  # program
  instructions "$1" "$work/drawn" "$work/long" >/dev/null
  calls_into 'rr::ScreenModel::'
}

waits() {  # program: pselect6 and rt_sigprocmask calls of a short run onto /dev/null
  (cd "$work/sample" && strace -f -c -o "$work/calls" -e trace=pselect6,rt_sigprocmask "$1" <"$work/short" >/dev/null)
  awk '$NF == "pselect6" || $NF == "rt_sigprocmask" { s += $4 } END { print s + 0 }' "$work/calls"
}

# The pairs are timed on one core, the last one this shell may use, so that
# neither program of a pair pays for a move to another core; and on copies
# made side by side in the work folder: the same file starts up to 10%
# sooner or later by where its pages lie.
cp "$build/bench/one-line" "$work/one-line"
one_core=()
if command -v taskset >/dev/null; then
  one_core=(taskset -c "$(taskset -cp $$ | sed 's/.*[,-]//; s/.*: //')")
fi

within_count() { [ "$1" -le "$2" ] && echo 1 || echo 0; }

measure() {  # label, program
  local p=$2 n figures
  echo "$1 ($p):"
  n=$(instructions "$p" "$work/one" "$work/short")
  verdict "a one-pilot run, short layout" "$(millions "$n")" "at most 0.25 M" "$(within_count "$n" 250000)"
  n=$(instructions "$p" "$work/one" "$work/long")
  verdict "a one-pilot run, long layout" "$(millions "$n")" "at most 0.25 M" "$(within_count "$n" 250000)"
  for roster in drawn sample; do
    n=$(instructions "$p" "$work/$roster" "$work/short")
    verdict "255 short reports to a file ($roster roster)" "$(millions "$n")" "at most 3.5 M" "$(within_count "$n" 3500000)"
    n=$(instructions "$p" "$work/$roster" "$work/long")
    verdict "255 stats sheets to a file ($roster roster)" "$(millions "$n")" "at most 6.0 M" "$(within_count "$n" 6000000)"
  done
  instructions "$p" "$work/drawn" "$work/long" >/dev/null
  n=$(calls_into 'rr::formatMask')
  verdict "the masks of a long run (drawn roster)" "$(millions "$n")" "at most 0.9 M" "$(within_count "$n" 900000)"
  n=$(screen_model "$p")
  verdict "the screen model of a long run, standard output no terminal" "$(millions "$n")" "at most 1.0 M" \
    "$(within_count "$n" 1000000)"
  n=$(file_path "$p")
  verdict "the file path above the write, an item" "$n" "at most 40" "$(within_count "$n" 40)"
  n=$(waits "$p")
  verdict "pselect and signal-mask calls, screen on /dev/null" "$n" "at most 10" "$(within_count "$n" 10)"
  cp "$p" "$work/timed-$1"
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
