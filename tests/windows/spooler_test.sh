#!/usr/bin/env bash
# Prints from the Windows program under Wine, whose print spooler hands the
# job to a private print service (tests/cups/private_print_service.sh), and
# checks what reaches the printer. Wine gives every printer of the service
# its PostScript driver, so a run draws its pages unless raw printing is
# asked for (ROSTER_REPORT_PRINT=raw); a queue with the PDF driver of the
# print service's filters turns the drawing into a PDF. One case per call:
#   spooler_test.sh CASE ROSTER_REPORT_EXE MAKE_SAMPLE_ROSTER_EXE DATA_DIR WINE_RUN
# Each case has a Wine prefix of its own, made while the service runs, so
# that Wine takes the service's printers and default. Skipped (77) where the
# private service cannot run.
set -uo pipefail
readonly CASE=$1 EXE=$2 SAMPLE_MAKER=$3 DATA=$4 WINE_RUN=$5
source "$(dirname "$0")/../cups/private_print_service.sh"

print_service_usable || { echo "no private print service here (needs cupsd and the print service's clients, as root)"; exit $SKIPPED; }
# Wine's driver hands the queue PostScript, which the PostScript filter of
# cups-filters makes a PDF.
if [[ $CASE == long_run_is_drawn_one_page_a_sheet || $CASE == a_names_control_bytes_are_drawn_as_letters ||
  $CASE == drawn_job_takes_the_copies_and_the_paper ]] &&
  ! { print_service_pdf_usable && [[ -x /usr/lib/cups/filter/gstopdf ]]; }; then
  echo "no PDF driver or PDF tools here (cups-filters, poppler-utils)"
  exit $SKIPPED
fi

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

make_roster() {
  wine_run "$SAMPLE_MAKER" "$@" </dev/null >"$WORK/maker.txt" 2>&1 ||
    fail "no sample roster (status $?): $(tail -n 5 "$WORK/maker.txt")"
}

# Writes a pilot's name, code-page bytes as printf takes them, into a slot.
rename_pilot() {
  { printf "$2"; head -c 16 /dev/zero; } | head -c 16 |
    dd of="$WORK/ROSTER.DAT" bs=1 seek=$((4 + ($1 - 1) * 124)) conv=notrunc status=none
}

# Runs the program on the answers that the command prints, with the
# arguments after it, on the sample roster unless the case made one: sets
# RUN_STATUS.
printer_run() {
  [[ -e $WORK/ROSTER.DAT ]] || make_roster
  eval "$1" | wine_run "$EXE" "${@:2}" >"$WORK/screen.txt" 2>"$WORK/errors.txt"
  RUN_STATUS=$?
}

# The run printed the expected bytes, as job 1 of the queue (rrtest when
# not given).
expect_printed() {
  local queue=${2:-rrtest}
  [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS: $(tail -n 3 "$WORK/screen.txt")"
  print_service_wait_printed "$PRINT_DIR/printed-$queue.1" || fail "nothing printed"
  cmp "$PRINT_DIR/printed-$queue.1" "$1" || fail "the printer got other bytes"
  print_service_wait_completed "$queue-1" || fail "not one job: $(lpstat -W all -o)"
}

case "$CASE" in
  long_run_arrives_byte_exact)
    print_service_add_queue rrtest && lpadmin -d rrtest
    export ROSTER_REPORT_PRINT=raw
    printer_run "printf 'l\np\ny\n\ny\n\ny\n\ny\n\nn\nn\nn\nn\nn\nn\nn\n'"
    expect_printed "$DATA/long_four_pilots.txt"
    ;;
  short_run_arrives_byte_exact)
    print_service_add_queue rrtest && lpadmin -d rrtest
    export ROSTER_REPORT_PRINT=RAW
    printer_run "printf 's\np\n'"
    expect_printed "$DATA/short_sample_run.txt"
    ;;
  long_run_is_drawn_one_page_a_sheet)
    print_service_add_pdf_queue rrpdf && lpadmin -d rrpdf
    # Two dozen slots, a few of them empty; code-page letters in three names.
    make_roster --pilots 24
    rename_pilot 1 'J\x81rgen M\x84\xe1ig'
    rename_pilot 2 '\x90mile Ga\xa4a'
    rename_pilot 17 '\x99d\x94n \x9ahl'
    printer_run "printf 'l\np\n'"  # Enter, a yes, for every pilot
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS: $(tail -n 3 "$WORK/screen.txt")"
    pdf=$PRINT_DIR/printed-rrpdf.1
    print_service_wait_printed "$pdf" 40 || fail "nothing printed"
    # Each sheet reported shows its summary on the screen.
    sheets=$(grep -c "Stats for the pilot " "$WORK/screen.txt")
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    ((sheets >= 20)) || fail "only $sheets sheets reported"
    [[ $pages == "$sheets" ]] || fail "$sheets sheets on ${pages:-no} pages: $(pdfinfo "$pdf" 2>&1 | head -n 3)"
    for ((page = 1; page <= pages; page++)); do
      on_page=$(pdftotext -f "$page" -l "$page" "$pdf" - | grep -c "^Stats for the pilot ")
      [[ $on_page == 1 ]] || fail "page $page holds $on_page sheets"
    done
    text=$(pdftotext "$pdf" -)
    for name in "Jürgen Mäßig" "Émile Gaña" "Ödön Ühl"; do
      grep -qF "$name" <<<"$text" || fail "no $name in the pages' text: $(grep -m 3 "Stats for" <<<"$text")"
    done
    print_service_wait_completed rrpdf-1 || fail "not one job: $(lpstat -W all -o)"
    ;;
  dash_p_names_a_printer_of_the_spooler)
    # -P over the default printer; a printer the spooler lacks stops the
    # run before its first question, with no job made.
    print_service_add_queue rrtest && print_service_add_queue other && lpadmin -d rrtest || fail "no queues"
    export ROSTER_REPORT_PRINT=raw
    printer_run "printf 's\np\n'" -P other
    expect_printed "$DATA/short_sample_run.txt" other
    printer_run "printf 's\np\n'" --printer=nosuch
    [[ $RUN_STATUS == 2 ]] || fail "an unknown printer: the run ended with $RUN_STATUS, not 2"
    [[ ! -s $WORK/screen.txt ]] || fail "a question was asked: $(tail -n 2 "$WORK/screen.txt")"
    grep -qF "nosuch: the Windows print spooler has no printer of this name (named by --printer; " "$WORK/errors.txt" ||
      fail "the error does not name the printer: $(cat "$WORK/errors.txt")"
    [[ $(lpstat -W all -o | wc -l) == 1 ]] || fail "another job was made: $(lpstat -W all -o)"
    ;;
  drawn_job_takes_the_copies_and_the_paper)
    # -n and -o media= reach the drawn job through its job settings: two
    # copies of the one page of the short report, on A4.
    print_service_add_pdf_queue rrpdf && lpadmin -d rrpdf
    printer_run "printf 's\np\n'" -n 2 -o media=A4
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS: $(cat "$WORK/errors.txt")"
    pdf=$PRINT_DIR/printed-rrpdf.1
    print_service_wait_printed "$pdf" 40 || fail "nothing printed"
    pdfinfo "$pdf" >"$WORK/pdfinfo.txt" 2>&1 || fail "no PDF came out"
    grep -qx "Pages: *2" "$WORK/pdfinfo.txt" || fail "not two pages: $(grep Pages "$WORK/pdfinfo.txt")"
    grep "^Page size:" "$WORK/pdfinfo.txt" | grep -qF "(A4)" || fail "not A4: $(grep 'Page size' "$WORK/pdfinfo.txt")"
    ;;
  a_names_control_bytes_are_drawn_as_letters)
    # CR, LF and FF inside a name are letters on its line, not breaks.
    print_service_add_pdf_queue rrpdf && lpadmin -d rrpdf
    make_roster --pilots 4
    rename_pilot 2 'A\rB\nC\fD'
    printer_run "printf 'l\np\n'"
    [[ $RUN_STATUS == 0 ]] || fail "the run ended with $RUN_STATUS: $(tail -n 3 "$WORK/screen.txt")"
    pdf=$PRINT_DIR/printed-rrpdf.1
    print_service_wait_printed "$pdf" 40 || fail "nothing printed"
    sheets=$(grep -c "Stats for the pilot " "$WORK/screen.txt")
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    [[ $pages == "$sheets" ]] || fail "$sheets sheets on ${pages:-no} pages"
    grep -qF "A♪B◙C♀D" <(pdftotext "$pdf" -) || fail "no name of letters: $(pdftotext "$pdf" - | grep -a -m 3 "Stats for")"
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
