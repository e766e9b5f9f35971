#!/usr/bin/env bash
# Prints from the Windows program under Wine, whose print spooler hands the
# job to a private print service (tests/cups/private_print_service.sh), and
# checks what reaches the printer. One case per call:
#   spooler_test.sh CASE ROSTER_REPORT_EXE MAKE_SAMPLE_ROSTER_EXE DATA_DIR WINE_RUN
# Each case has a Wine prefix of its own, made while the service runs, so
# that Wine takes the service's printers and default. Skipped (77) where the
# private service cannot run.
set -uo pipefail
readonly CASE=$1 EXE=$2 SAMPLE_MAKER=$3 DATA=$4 WINE_RUN=$5
source "$(dirname "$0")/../cups/private_print_service.sh"

print_service_usable || { echo "no private print service here (needs cupsd and the print service's clients, as root)"; exit $SKIPPED; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

print_service_start || fail "the private print service did not start"
PREFIX=$PRINT_DIR/wine-prefix
WORK=$PRINT_DIR/work
finish() {
  # The prefix's own wineserver, started by this case.
  WINEPREFIX=$PREFIX /usr/lib/wine/wineserver -k >/dev/null 2>&1
  print_service_end
}
trap finish EXIT
mkdir -p "$WORK"

# Runs a Windows program in the work folder, out of ctest's pipes.
wine_run() { (cd "$WORK" && "$WINE_RUN" "$PREFIX" "$@"); }

# The case's prefix, made whole before anything runs in it (and after the
# service is up, so that Wine takes its printers): a first program started
# while Wine still sets up a new prefix can fail.
wine_run wineboot --init </dev/null >"$WORK/wineboot.txt" 2>&1 ||
  fail "Wine did not set up its prefix: $(tail -n 5 "$WORK/wineboot.txt")"
"$WINE_RUN" "$PREFIX" --wait

# Runs the program on the answers that the command prints: sets RUN_STATUS.
printer_run() {
  wine_run "$SAMPLE_MAKER" </dev/null >"$WORK/maker.txt" 2>&1 ||
    fail "no sample roster (status $?): $(tail -n 5 "$WORK/maker.txt")"
  eval "$1" | wine_run "$EXE" >"$WORK/screen.txt" 2>"$WORK/errors.txt"
  RUN_STATUS=$?
}

expect_printed() {
  [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS: $(tail -n 3 "$WORK/screen.txt")"
  print_service_wait_printed "$PRINT_DIR/printed-rrtest.1" || fail "nothing printed"
  cmp "$PRINT_DIR/printed-rrtest.1" "$1" || fail "the printer got other bytes"
  [[ $(lpstat -W completed -o) == rrtest-1\ * ]] || fail "not one job: $(lpstat -W all -o)"
}

case "$CASE" in
  long_run_arrives_byte_exact)
    print_service_add_queue rrtest && lpadmin -d rrtest
    printer_run "printf 'l\np\ny\n\ny\n\ny\n\ny\n\nn\nn\nn\nn\nn\nn\nn\n'"
    expect_printed "$DATA/long_four_pilots.txt"
    ;;
  short_run_arrives_byte_exact)
    print_service_add_queue rrtest && lpadmin -d rrtest
    printer_run "printf 's\np\n'"
    expect_printed "$DATA/short_sample_run.txt"
    ;;
  every_pilot_declined_creates_no_job)
    print_service_add_queue rrtest && lpadmin -d rrtest
    printer_run "printf 'l\np\n'; printf 'n\n%.0s' {1..20}"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS"
    [[ -z $(lpstat -W all -o) ]] || fail "a job was made: $(lpstat -W all -o)"
    ;;
  no_default_printer_stops_with_24)
    printer_run "printf 's\np\n'"
    [[ $RUN_STATUS == 1 ]] || fail "the run ended with $RUN_STATUS, not 1"
    grep -qF "Error 24  at pgm-ctr: 40 " "$WORK/screen.txt" || fail "no error 24: $(tail -n 2 "$WORK/screen.txt")"
    ;;
  *)
    fail "no such case: $CASE"
    ;;
esac
echo "$CASE: passed"
