#!/usr/bin/env bash
# Benchmark of the end of piped answers in the Windows build, under Wine:
# a short one-pilot run with its answers through a pipe, and the same run
# with them redirected from a file, by turns. The end of a file is taken at
# once; so must be the end of a pipe whose writer had gone before the read
# (printf's, here), with no wait for a Ctrl-C that cannot come.
#   bench/wine_piped_end.sh [RUNS]   (default 20 pairs; the windows preset's build)
set -euo pipefail
runs="${1:-20}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/windows"
cmake --preset windows >/dev/null
cmake --build --preset windows --target roster-report make-sample-roster wine-keepalive wine_prefix >/dev/null
wine_run=("$root/cmake/wine-run.sh" "$build/wine-prefix")

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-wine-end-XXXXXX")"
keepalive=
cleanup() {
  if [ -n "$keepalive" ]; then kill "$keepalive" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
"${wine_run[@]}" "$build/tools/make-sample-roster.exe" ROSTER.DAT --pilots 1 >/dev/null 2>&1
printf 's\nf\nout.txt\n' >answers
# One idle Wine process, so that no run waits for Wine's helpers to start.
"${wine_run[@]}" "$build/tests/wine-keepalive.exe" >/dev/null 2>&1 &
keepalive=$!

now_us() { echo $(($(date +%s%N) / 1000)); }
piped=0
redirected=0
piped_run() { printf 's\nf\nout.txt\n' | "${wine_run[@]}" "$build/src/roster-report.exe" >/dev/null 2>&1; }
redirected_run() { "${wine_run[@]}" "$build/src/roster-report.exe" <answers >/dev/null 2>&1; }
timed() {  # run; prints its microseconds
  local start
  start=$(now_us)
  "$1"
  echo $(($(now_us) - start))
}
# Wine's first start of a program is slow whatever its input: one of each,
# untimed. Then by turns, each first in every other pair.
piped_run
redirected_run
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    piped=$((piped + $(timed piped_run)))
    redirected=$((redirected + $(timed redirected_run)))
  else
    redirected=$((redirected + $(timed redirected_run)))
    piped=$((piped + $(timed piped_run)))
  fi
done
awk -v p="$piped" -v r="$redirected" -v n="$runs" 'BEGIN {
  d = (p - r) / n / 1000
  printf "  %s  a piped run against a redirected one: %.1f ms longer (%.1f ms against %.1f ms, %d pairs; target: under 30 ms, no fixed wait)\n",
    (d < 30 ? "ok  " : "MISS"), d, p / n / 1000, r / n / 1000, n
  exit (d < 30 ? 0 : 1)
}'
