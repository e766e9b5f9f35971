#!/usr/bin/env bash
# The reports that the README shows are cut from the golden files the tests
# compare the program with, so they stay what the program writes.
#   check_readme_reports.sh README LONG_GOLDEN SHORT_GOLDEN
set -euo pipefail
readonly README=$1 LONG=$2 SHORT=$3

# The text blocks of the README's section on the reports, one file each.
work=$(mktemp -d "${TMPDIR:-/tmp}/roster-readme-XXXXXX")
trap 'rm -rf "$work"' EXIT
awk -v dir="$work" '
  /^### The reports$/ { inside = 1; next }
  inside && /^##/ { inside = 0 }
  inside && /^```text$/ { block++; copying = 1; next }
  copying && /^```$/ { copying = 0; next }
  copying { print > (dir "/block" block) }' "$README"

# Whether the lines of block $1 stand, in order and together, in golden file $2.
shown_in() {
  local golden
  golden=$(tr -d '\r\f\0' <"$2")
  [[ -s $1 && $golden == *"$(cat "$1")"* ]]
}

shown_in "$work/block1" "$LONG" || { echo "FAIL: the README's stats sheet is not the golden one" >&2; exit 1; }
shown_in "$work/block2" "$SHORT" || { echo "FAIL: the README's short table is not the golden one" >&2; exit 1; }
