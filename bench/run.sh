#!/usr/bin/env bash
# Benchmark of whole runs that write a file: a 255-pilot roster, each
# layout in turn, answers piped in, the release build. Each layout is timed
# against its floor, the replay of the system calls that its rules require
# (replay-file-calls), the two run by turns; prints the ratio of their
# median times with the smallest and largest ratio of a pair, the peak
# memory and the system-call counts, each against its target.
#   bench/run.sh [RUNS] [PROGRAM]   (default 41; PROGRAM: another build of
#                                    the program to measure, such as an
#                                    earlier commit's)
set -euo pipefail
runs="${1:-41}"
source "$(dirname "$0")/common.sh"
program="${2:-$program}"

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/tools/make-sample-roster" ROSTER.DAT --pilots 255
records=$(( $(od -An -tu1 -j2 -N1 ROSTER.DAT) ))

# System calls of one traced run against the items that the run writes.
check_calls() {  # answers file
  local trace=trace.$RANDOM file_writes roster_calls screen_writes key_waits clears items per_record
  strace -f -y -o "$trace" -e trace=openat,open,read,pread64,lseek,close,write "$program" <"$1" >"$trace.screen"
  file_writes=$(grep -c '^[0-9]* *write([0-9]*</[^>]*/OUT.TXT>' "$trace" || true)
  roster_calls=$(grep -c 'ROSTER.DAT' "$trace" || true)
  screen_writes=$(grep -c '^[0-9]* *write(1<' "$trace" || true)
  key_waits=$(grep -c '^[0-9]* *read(0<' "$trace" || true)
  # The transcript goes out at every screen clear too, so that a killed
  # batch run leaves its log; each clear is a form feed in it.
  clears=$(tr -cd '\f' <"$trace.screen" | wc -c)
  items=$("$build/bench/count-items" "$(cat "$1")")
  verdict "writes to the output file" "$file_writes" "one per item: $items" $((file_writes == items))
  per_record=$(awk -v c="$roster_calls" -v r="$((records + 1))" 'BEGIN { printf "%.2f", c / r }')
  verdict "calls per roster read" "$per_record" "at most 4" "$(within "$per_record" 4)"
  verdict "screen writes" "$screen_writes" \
    "at most one per wait for a key ($key_waits), one per screen clear ($clears) and one at the end" \
    $((screen_writes <= key_waits + clears + 1))
}

layout() {  # name, answers, time ratio target
  local name=$1 target=$3 peak_kib figures ratio
  printf '%s' "$2" > "answers.$name"
  echo "$name layout to a file, $records record slots, $runs runs of each:"
  if command -v strace >/dev/null; then
    check_calls "answers.$name"
  else
    echo "  strace is missing (apt-get install strace): system calls not counted"
  fi
  peak_kib=$(/usr/bin/time -f '%M' "$program" <"answers.$name" 2>&1 >/dev/null | tail -1)
  verdict "peak resident memory" "$peak_kib KiB" "at most 4096 KiB" $((peak_kib <= 4096))
  "$build/bench/count-items" "$2" "calls.$name" >/dev/null
  figures=$("$build/bench/time-interleaved" "$runs" "answers.$name" "$program" -- /dev/null \
    "$build/bench/replay-file-calls" "calls.$name")
  eval "$figures"  # program_ms, floor_ms, ratio, min, max
  verdict "time against the replay of its system calls" \
    "${ratio}x (pairs ${min}x to ${max}x; $program_ms ms against $floor_ms ms)" "at most ${target}x" \
    "$(within "$ratio" "$target")"
}

layout long $'l\nf\nout.txt\n' 1.1
layout short $'s\nf\nout.txt\n' 1.3
exit $status
