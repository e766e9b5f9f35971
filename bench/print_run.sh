#!/usr/bin/env bash
# Benchmark of a print run: the drawn roster of make-bench-roster (255
# pilots whose fields span their ranges), the long layout, printed
# through the private print service of the printing tests (needs cupsd and
# its clients, as root) on two queues: a raw one, which gets the bytes as
# they are, and one with the PDF driver of cups-filters, which gets them as
# a UTF-8 text document. The print run is timed by turns with the same run
# to a file; prints the ratio of their medians with its spread, the print
# service requests that one run makes (from the service's access log), the
# timer settings of one run (strace), its instructions (callgrind) and the
# print run's peak memory, each against its target.
#   bench/print_run.sh [RUNS] [PROGRAM]   (default 11; PROGRAM: another build
#                                          of the program to measure, such as an
#                                          earlier commit's)
set -euo pipefail
runs="${1:-11}"
source "$(dirname "$0")/common.sh"
program="${2:-$program}"

source "$root/tests/cups/private_print_service.sh"
print_service_usable || { echo "no private print service here (needs cupsd and the print service's clients, as root)"; exit 1; }
print_service_pdf_usable || { echo "no PDF driver here (needs cups-filters and poppler-utils)"; exit 1; }
print_service_start
print_service_add_queue bench
print_service_add_pdf_queue bench-text
work=$PRINT_DIR/work
mkdir "$work"
cd "$work"
"$build/bench/make-bench-roster" ROSTER.DAT
printf 'l\np\n' > answers.print
printf 'l\nf\nout.txt\n' > answers.file
log=$PRINT_DIR/log/access_log

measure() {  # queue, what it gets
  lpadmin -d "$1"
  echo "long layout to the print service's $1 queue ($2) against the same run to a file, $runs runs of each:"
  local before requests peak_kib limit
  before=$(wc -l <"$log")
  "$program" <answers.print >/dev/null
  requests=$(($(wc -l <"$log") - before))
  echo "  print service requests of one run: $requests" \
    "($(tail -n "$requests" "$log" | awk '{ print $NF == "successful-ok" ? $(NF-1) : $NF }' | sort | uniq -c |
      awk '{ printf "%s%s %s", sep, $1, $2; sep = ", " }'))"
  verdict "print service requests per run" "$requests" "at most 20" $((requests <= 20))

  local timers instructions
  strace -f -c -o "$work/strace" -e trace=setitimer,timer_settime "$program" <answers.print >/dev/null
  timers=$(awk '$NF == "setitimer" || $NF == "timer_settime" { n += $4 } END { print n + 0 }' "$work/strace")
  verdict "timer settings of one print run (setitimer, timer_settime)" "$timers" "at most 40" $((timers <= 40))
  instructions=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" <answers.print 2>&1 >/dev/null |
    awk '/Collected/ { print $NF }')
  echo "  instructions of one print run (callgrind): $instructions"

  peak_kib=$(/usr/bin/time -f '%M' "$program" <answers.print 2>&1 >/dev/null | tail -1)
  verdict "peak resident memory of a print run" "$peak_kib KiB" "at most 12288 KiB" $((peak_kib <= 12288))

  eval "$("$build/bench/time-interleaved" "$runs" answers.print "$program" -- answers.file "$program")"
  limit=$(awk -v f="$floor_ms" 'BEGIN { printf "%.1f", 2 * f + 250 }')
  verdict "print run time" "$program_ms ms, ${ratio}x the file run's $floor_ms ms (pairs ${min}x to ${max}x)" \
    "at most twice the file run plus 250 ms: $limit ms" "$(within "$program_ms" "$limit")"
}

measure bench "the bytes as they are"
measure bench-text "a UTF-8 text document"
exit $status
