#!/usr/bin/env bash
# What the Windows ZIP holds, as `cmake --install` lays out its tree (CPack
# zips that tree): the program, a README for Windows users, the licence and
# the manual as text for Windows; the program runs from there, and the
# manual that its --help names is the file beside it. The developers'
# README is not in it.
#   zip_tree_test.sh CMAKE BUILD_DIR RUNNER...
# RUNNER is the command that runs a Windows program (wine-run.sh PREFIX).
set -euo pipefail
cmake=$1 build=$2
shift 2
runner=("$@")
stage=$(mktemp -d "${TMPDIR:-/tmp}/roster-zip-XXXXXX")
trap 'rm -rf "$stage"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$stage" >"$stage.log" 2>&1 ||
  { cat "$stage.log" >&2; rm -f "$stage.log"; fail "cmake --install failed"; }
rm -f "$stage.log"
for file in roster-report.exe README.txt LICENSE.txt; do
  [[ -f $stage/$file ]] || fail "$file is not in the tree"
done
[[ ! -e $stage/README.md ]] || fail "the developers' README.md is in the tree"

# Plain ASCII text with CR LF line ends, as Windows editors expect.
windows_text() {
  ! grep -q $'[^\r]$' "$1" || fail "a line of $(basename "$1") does not end with CR LF"
  ! LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f-\xff]' "$1" ||
    fail "$(basename "$1") holds control or non-ASCII bytes"
}

# A file's words with every run of blanks and line ends as one blank, so
# that words are found across line breaks.
words_of() { tr -s ' \r\n' ' ' <"$1"; }

# The README tells a Windows user how to run, pipe answers and print.
readme=$stage/README.txt
windows_text "$readme"
for words in 'Extract All' 'cmd' 'PowerShell' '.\roster-report.exe' 'type answers.txt | roster-report' \
  'Get-Content answers.txt | .\roster-report.exe' 'default printer' '-P ' 'ROSTER_REPORT_PRINT=raw' \
  'Error 5 at pgm-ctr: 11' '/?'; do
  [[ $(words_of "$readme") == *"$words"* ]] || fail "README.txt does not say '$words'"
done

windows_text "$stage/LICENSE.txt"
grep -q 'MIT' "$stage/LICENSE.txt" || fail "LICENSE.txt does not hold the licence"

# The help names only what the Windows build does, in CR LF lines, for
# --help and /? alike.
"${runner[@]}" "$stage/roster-report.exe" --help >"$stage/help.txt"
"${runner[@]}" "$stage/roster-report.exe" '/?' >"$stage/slash.txt"
cmp -s "$stage/help.txt" "$stage/slash.txt" || fail "/? does not give the help that --help gives"
windows_text "$stage/help.txt"
help_words=$(words_of "$stage/help.txt")
for words in 'PRINTER' 'LPDEST' 'print service' 'man roster-report'; do
  [[ $help_words != *"$words"* ]] || fail "the Windows help says '$words'"
done
for words in "the print spooler's printer of that name" 'default printer'; do
  [[ $help_words == *"$words"* ]] || fail "the Windows help does not say '$words'"
done
help=$(tr -d '\r' <"$stage/help.txt")
last=$(tail -n 1 <<<"$help")
[[ $last =~ ^"The full manual: "([^ ]+)" beside roster-report.exe"$ ]] ||
  fail "--help does not end by naming the manual beside the program: $last"
manual=$stage/${BASH_REMATCH[1]}
[[ -f $manual ]] || fail "--help names ${BASH_REMATCH[1]}, which is not beside the program"

# The rendered page: plain text with CR LF line ends, every section there.
[[ $(head -n 1 "$manual") == "ROSTER-REPORT(1)"*$'\r' ]] || fail "the manual does not start with its title"
windows_text "$manual"
for section in NAME SYNOPSIS OPTIONS ERRORS; do
  grep -q "^$section"$'\r$' "$manual" || fail "the manual has no $section section"
done
# Rendered for Windows: nothing that only a POSIX system has, and Windows'
# own ways in their place.
manual_words=$(words_of "$manual")
for words in 'printf ' 'stty sane' 'kill -9' 'Ctrl-Z' ' fg ' '/dev/' 'lpoptions' 'CUPS' 'LC_ALL' 'ulimit' \
  'Linux' 'lpr' 'PRINTER,' 'LPDEST' 'locale' 'inode' 'reports/week1.txt' '../empty' '/home/'; do
  [[ $manual_words != *"$words"* ]] || fail "the Windows manual says '$words'"
done
for words in '/?' 'Ctrl-Break' 'type answers.txt | roster-report' 'Get-Content answers.txt' 'ROSTER_REPORT_PRINT' \
  'names a device rather than a file' 'reports\week1.txt' '..\empty\ROSTER.DAT'; do
  [[ $manual_words == *"$words"* ]] || fail "the Windows manual does not say '$words'"
done
# Every option of the help is an entry of its own in the manual.
bash "$(dirname "$0")/../check_help_in_manual.sh" "$stage/help.txt" "$manual"
