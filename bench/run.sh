#!/usr/bin/env bash
# Benchmark of whole runs: a 255-pilot roster, the long layout to an output
# file, answers piped in, the release build. Prints the median wall time,
# peak memory and system-call counts, each against its target.
#   bench/run.sh [RUNS]   (default 11)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-11}"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
build="$root/build/release"
program="$build/src/roster-report"

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/tools/make-sample-roster" ROSTER.DAT --pilots 255
answers=$'l\nf\nout.txt\n'
printf '%s' "$answers" > answers
records=$(( $(od -An -tu1 -j2 -N1 ROSTER.DAT) ))
status=0
verdict() {  # name, value, target, pass
  if [ "$4" = 1 ]; then echo "  ok    $1: $2 (target $3)"; else echo "  MISS  $1: $2 (target $3)"; status=1; fi
}

echo "roster-report benchmark: $records record slots, long layout to a file, $runs runs"

# System calls, from one traced run.
if command -v strace >/dev/null; then
  strace -f -y -o trace -e trace=openat,open,read,pread64,lseek,close,write "$program" <answers >/dev/null
  file_writes=$(grep -c '^[0-9]* *write([0-9]*</[^>]*/OUT.TXT>' trace || true)
  roster_calls=$(grep -c 'ROSTER.DAT' trace || true)
  screen_writes=$(grep -c '^[0-9]* *write(1<' trace || true)
  key_waits=$(grep -c '^[0-9]* *read(0<' trace || true)
  all_writes=$(grep -c '^[0-9]* *write(' trace || true)
  items=$("$build/bench/count-items" "$answers")
  verdict "writes to the output file" "$file_writes" "one per item: $items" $((file_writes == items))
  per_record=$(awk -v c="$roster_calls" -v r="$((records + 1))" 'BEGIN { printf "%.2f", c / r }')
  verdict "calls per roster read" "$per_record" "at most 4" "$(awk -v p="$per_record" 'BEGIN { print (p <= 4) }')"
  verdict "screen writes" "$screen_writes" "at most one per wait for a key ($key_waits) and one at the end" \
    $((screen_writes <= key_waits + 1))
else
  echo "  strace is missing (apt-get install strace): system calls not counted"
  all_writes=$(( records * 60 ))
fi

# Peak resident memory, from one run.
peak_kib=$(/usr/bin/time -f '%M' "$program" <answers 2>&1 >/dev/null | tail -1)
verdict "peak resident memory" "$((peak_kib)) KiB" "at most 8192 KiB" $((peak_kib <= 8192))

# Wall time: the program's runs interleaved with dd making as many writes.
now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: > program_times; : > dd_times
for _ in $(seq "$runs"); do
  start=$(now); "$program" <answers >/dev/null; end=$(now); echo $((end - start)) >> program_times
  start=$(now); dd if=/dev/zero of=DD.OUT bs=16 count="$all_writes" status=none; end=$(now)
  echo $((end - start)) >> dd_times
done
program_ms=$(median < program_times | awk '{ printf "%.2f", $1 / 1e6 }')
dd_ms=$(median < dd_times | awk '{ printf "%.2f", $1 / 1e6 }')
verdict "median wall time" "$program_ms ms" "no more than dd with $all_writes writes: $dd_ms ms" \
  "$(awk -v p="$program_ms" -v d="$dd_ms" 'BEGIN { print (p <= d) }')"
exit $status
