#!/usr/bin/env bash
# Checks that every option that --help lists is an entry of its own in the
# rendered manual's OPTIONS section: a tag at the section's indent, not a
# word inside another option's paragraph.
#   check_help_in_manual.sh HELP_TEXT RENDERED_MANUAL
# Both are text files (CR LF or LF); the manual as man or groff -Tascii
# renders it, without overstrikes.
set -euo pipefail
readonly HELP=$1 MANUAL=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The option names of a list of tags, one per line: "-C DIR, --directory=DIR"
# gives -C and --directory.
option_names() {
  sed 's/, /\n/g' | sed -E 's/^(-[^ =[]+|\/\?).*/\1/' | grep -E '^(-|/\?)' | sort -u
}

# --help's option column: the lines that start with two blanks and an
# option, up to the first run of two blanks.
help_options() {
  tr -d '\r' <"$HELP" | grep -E '^  +(-|/\?)' | sed -E 's/^ +//; s/  .*//' | option_names
}

# The manual's entry tags: in OPTIONS, the lines after an empty one, at
# the section's own indent, that begin with an option, up to a run of two
# blanks (a short tag has its paragraph on the same line).
manual_entries() {
  tr -d '\r' <"$MANUAL" |
    awk '/^[A-Z]/ { inside = ($0 == "OPTIONS"); next }
         inside && previous == "" && /^       [-\/]/ { print }
         { previous = $0 }' |
    sed -E 's/^ +//; s/  .*//' | option_names
}

help=$(help_options)
[[ -n $help ]] || fail "no option found in the help"
entries=$(manual_entries)
missing=$(comm -23 <(echo "$help") <(echo "$entries"))
[[ -z $missing ]] || fail "options of --help that are no entry of the manual's OPTIONS: $(echo $missing)
the entries found: $(echo $entries)"
