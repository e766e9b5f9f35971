#!/usr/bin/env bash
# What the Windows ZIP holds, as `cmake --install` lays out its tree (CPack
# zips that tree): the program, the README, the licence and the manual as
# text; the program runs from there, and the manual that its --help names
# is the file beside it.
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
for file in roster-report.exe README.md LICENSE; do
  [[ -f $stage/$file ]] || fail "$file is not in the tree"
done

help=$("${runner[@]}" "$stage/roster-report.exe" --help | tr -d '\r')
last=$(tail -n 1 <<<"$help")
[[ $last =~ ^"The full manual: "([^ ]+)" beside roster-report.exe"$ ]] ||
  fail "--help does not end by naming the manual beside the program: $last"
manual=$stage/${BASH_REMATCH[1]}
[[ -f $manual ]] || fail "--help names ${BASH_REMATCH[1]}, which is not beside the program"

# The rendered page: plain text with CR LF line ends, every section there.
[[ $(head -n 1 "$manual") == "ROSTER-REPORT(1)"*$'\r' ]] || fail "the manual does not start with its title"
! grep -q $'[^\r]$' "$manual" || fail "a line of the manual does not end with CR LF"
! LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f-\xff]' "$manual" ||
  fail "the manual holds control or non-ASCII bytes"
for section in NAME SYNOPSIS OPTIONS ERRORS; do
  grep -q "^$section"$'\r$' "$manual" || fail "the manual has no $section section"
done
