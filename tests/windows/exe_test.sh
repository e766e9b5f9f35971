#!/usr/bin/env bash
# End-to-end runs of the Windows program under Wine with piped answers, in a
# scratch folder, as a user's script would run it. The output files must be
# the very bytes that the Linux build writes for the same roster and answers
# (the golden files in tests/data, which the Linux suite checks too). One
# case per call:
#   exe_test.sh CASE ROSTER_REPORT_EXE MAKE_SAMPLE_ROSTER_EXE DATA_DIR RUNNER...
# RUNNER is the command that runs a Windows program (wine-run.sh PREFIX).
set -u
case_name=$1 exe=$2 sample_maker=$3 data=$4
shift 4
runner=("$@")

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the program with ANSWERS piped in and the OPTIONS after them; its
# screen transcript lands in .stdout, its exit status in $status.
run() {
  printf '%b' "$1" | "${runner[@]}" "$exe" "${@:2}" >.stdout 2>.stderr
  status=$?
}

expect_status() {
  [[ $status == "$1" ]] || fail "exit status $status, expected $1; stderr: $(cat .stderr)"
}

expect_same_file() {
  cmp -s "$1" "$2" || fail "$1 differs from $2: $(cmp "$1" "$2" 2>&1)"
}

# The error stop as the transcript ends with it.
expect_stop() {
  local expected=$'\nError '"$1"'  at pgm-ctr: '"$2"$' \n'
  [[ "$(cat .stdout; echo x)" == *"$expected"x ]] || fail "no error stop $1 at $2: [$(tail -c 80 .stdout)]"
  expect_status 1
}

sample() { "${runner[@]}" "$sample_maker" >/dev/null 2>&1 || fail "no sample roster"; }

case "$case_name" in
  long_sheets_are_the_linux_bytes)
    sample
    run 'l\nf\nout.txt\ny\n\ny\n\ny\n\ny\n\nn\nn\nn\nn\nn\nn\nn\n'
    expect_status 0
    expect_same_file OUT.TXT "$data/long_four_pilots.txt"
    [[ "$(grep -c 'Hit RETURN for next Pilot' .stdout)" == 4 ]] || fail "not four pilots reported: $(tail -c 200 .stdout)"
    ;;
  export_is_the_linux_bytes)
    sample
    for format in csv json; do
      run '' --export=$format
      expect_status 0
      expect_same_file .stdout "$data/sample_export.$format"
      [[ -s .stderr ]] && fail "--export=$format wrote on standard error: $(cat .stderr)"
    done
    ;;
  short_table_is_the_linux_bytes)
    sample
    run 's\nf\nout.txt\n'
    expect_status 0
    expect_same_file OUT.TXT "$data/short_sample_run.txt"
    # No escape sequence and no raw roster byte reaches a piped screen.
    if LC_ALL=C grep -q $'\x1b' .stdout; then fail "an escape byte in the transcript"; fi
    ;;
  missing_roster_stops_with_5)
    run 's\nf\nout.txt\n'
    expect_stop 5 11
    grep -q "^roster-report: ROSTER.DAT: No such file or directory (run " .stderr ||
      fail "the missing roster is not named: $(cat .stderr)"
    # The path looked for, as a Windows user types it.
    mkdir empty
    run 's\nf\nout.txt\n' -C empty
    expect_stop 5 11
    grep -qF 'roster-report: empty\ROSTER.DAT: No such file or directory (run ' .stderr ||
      fail "the missing roster is not named with its folder: $(cat .stderr)"
    [[ ! -e empty/ROSTER.DAT ]] || fail "a ROSTER.DAT was left behind in the folder of -C"
    [[ ! -e ROSTER.DAT ]] || fail "a ROSTER.DAT was left behind"
    [[ ! -e OUT.TXT ]] || fail "OUT.TXT was created"
    ;;
  empty_file_name_stops_with_64)
    sample
    run 's\nf\n   \n'
    expect_stop 64 20
    ;;
  roster_and_device_names_stop_with_75)
    sample
    cp ROSTER.DAT roster.before
    for name in 'roster.dat' '.\\\\ROSTER.DAT' 'CON' 'nul.txt' 'LPT1:' '\\\\?\\pipe\\roster' '\\\\?\\CON'; do
      run "s\nf\n$name\n"
      expect_stop 75 21
    done
    expect_same_file ROSTER.DAT roster.before
    # A device's name is said to be one, not a file to which access is denied.
    for name in 'CON' 'NUL' 'LPT1.TXT' 'AUX:'; do
      run "s\nf\n$name\n"
      expect_stop 75 21
      grep -q "^roster-report: error 75 at 21: $name: the name is a device, not a file (" .stderr ||
        fail "$name is not said to be a device: $(cat .stderr)"
    done
    ;;
  roster_of_other_case_keeps_its_name)
    # A roster copied under another letter case: every case of its name
    # reaches it, and no second file is made beside it.
    sample
    mv ROSTER.DAT roster.dat
    cp roster.dat roster.before
    for name in 'roster.dat' 'ROSTER.DAT' 'Roster.Dat'; do
      run "s\nf\n$name\n"
      expect_stop 75 21
    done
    expect_same_file roster.dat roster.before
    [[ ! -e ROSTER.DAT ]] || fail "a ROSTER.DAT was made beside roster.dat"
    ;;
  slash_question_mark_is_the_help)
    run '' '/?'
    expect_status 0
    [[ "$(head -n 1 .stdout | tr -d '\r')" == "Usage: roster-report [OPTION]..." ]] ||
      fail "/? gives no help: $(head -c 200 .stdout) $(cat .stderr)"
    [[ ! -s .stderr ]] || fail "/? writes on standard error: $(cat .stderr)"
    ;;
  printing_options_are_the_spoolers_or_a_usage_error)
    # -n, media= and sides= are the spooler's job settings, and a run to a
    # file goes on with them; any other -o stops at once, saying what the
    # spooler takes; a printer that the spooler lacks stops before the
    # first question, pointing to the Printers folder.
    sample
    run 's\nf\nout.txt\n' -n 2 -o media=A4 -o "sides=two-sided-long-edge media=letter"
    expect_status 0
    expect_same_file OUT.TXT "$data/short_sample_run.txt"
    rm OUT.TXT
    for option in page-ranges=1-2 media=Foolscap "media=A4 fit-to-page"; do
      run 's\nf\nout.txt\n' -o "$option"
      expect_status 2
      grep -qF "roster-report: option -o '$option' cannot go to the printer: the Windows print spooler's job settings take media=A4" .stderr ||
        fail "-o $option: no usage error: $(cat .stderr)"
    done
    run 's\nf\nout.txt\n' -d nosuch
    expect_status 2
    grep -qF "roster-report: nosuch: the Windows print spooler has no printer of this name (named by -d; the Printers folder lists them: control printers)" .stderr ||
      fail "-d nosuch: no usage error: $(cat .stderr)"
    [[ ! -e OUT.TXT && ! -s .stdout ]] || fail "the run went on past an unknown printer"
    ;;
  missing_folder_stops_with_76)
    sample
    run 's\nf\nnowhere\\\\out.txt\n'
    expect_stop 76 21
    ;;
  read_only_roster_in_the_folder_of_dash_c)
    # A name beyond ASCII: main()'s words come in the ANSI code page.
    mkdir Jürgen
    (cd Jürgen && sample)
    chmod a-w Jürgen/ROSTER.DAT  # the file's read-only attribute, as Windows shows it
    run 's\nf\nout.txt\n' -C Jürgen
    expect_status 0
    expect_same_file Jürgen/OUT.TXT "$data/short_sample_run.txt"
    [[ ! -e OUT.TXT ]] || fail "OUT.TXT made outside the folder of -C"
    run '' --directory=nowhere
    expect_status 2
    grep -q "^roster-report: cannot enter the folder 'nowhere': " .stderr || fail "no usage error: $(cat .stderr)"
    ;;
  *)
    echo "no such case: $case_name"
    exit 2
    ;;
esac

((failures == 0)) || exit 1
echo "$case_name: passed"
