#!/usr/bin/env bash
# Checks the manual page against the program, one case per call:
#   check_manual.sh CASE MANUAL RUN_STOP_HEADER VERSION PROGRAM
# Exit status 77 (skipped) when man is not installed (Debian package man-db).
set -euo pipefail
readonly CASE=$1 MANUAL=$2 RUN_STOP=$3 VERSION=$4 PROGRAM=${5:-}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The values of one enum of the error stop's header, sorted.
enum_values() {
  sed -n "/^enum $1 /,/^};/p" "$RUN_STOP" | grep -o '= [0-9]*' | tr -dc '0-9\n' | sort -n
}

# The numbers the manual lists under one subsection (".SS NAME"), sorted.
manual_entries() {
  awk -v section="$1" '
    /^\.S[SH] / { inside = ($0 == ".SS " section); next }
    inside && previous == ".TP" && /^\.B [0-9]+$/ { print $2 }
    { previous = $0 }' "$MANUAL" | sort -n
}

same_numbers() {
  local what=$1 code manual
  code=$(enum_values "$2")
  manual=$(manual_entries "$3")
  [[ -n $code ]] || fail "no $what found in $RUN_STOP"
  [[ $code == "$manual" ]] || fail "the manual's $what differ from the program's:
$(diff <(echo "$code") <(echo "$manual") | grep '^[<>]' | sed 's/^</  only in the program:/; s/^>/  only in the manual:/')"
}

case $CASE in
  renders_without_warnings)
    command -v man >/dev/null || { echo "SKIPPED: man is not installed (Debian package man-db)"; exit 77; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$MANUAL" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man warns: $warnings"
    ;;
  lists_every_error_and_location)
    same_numbers "error numbers" ErrorNumber "Error numbers"
    same_numbers "locations" Location "Locations"
    ;;
  lists_every_help_option_as_an_entry)
    command -v man >/dev/null || { echo "SKIPPED: man is not installed (Debian package man-db)"; exit 77; }
    work=$(mktemp -d "${TMPDIR:-/tmp}/roster-manual-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    "$PROGRAM" --help >"$work/help.txt"
    # The page as man shows it; into a file, it comes without overstrikes.
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$MANUAL" >"$work/manual.txt" 2>/dev/null
    bash "$(dirname "$0")/check_help_in_manual.sh" "$work/help.txt" "$work/manual.txt"
    ;;
  names_the_project_version)
    grep -q "^\.TH ROSTER-REPORT 1 [0-9-]* \"roster-report $VERSION\"" "$MANUAL" ||
      fail "the manual's title line does not name version $VERSION: $(grep '^\.TH' "$MANUAL")"
    ;;
  *)
    echo "unknown case $CASE" >&2
    exit 2
    ;;
esac
