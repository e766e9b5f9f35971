#!/usr/bin/env bash
# Compiles one small file with the core's flags (the forced header of
# forbidden names among them), as far as the compiler's checks, and checks
# the outcome: a breach of the wall must fail to compile with the message
# that names it, plain code must compile.
# Usage: check_breach.sh CASE.cc COMPILER FLAGS...
# The case's first line says what to expect: "// fails: WORDS" (an extended
# regular expression the compiler's message must hold) or "// compiles".
set -u
case_file="$1"
shift
expect=$(head -n 1 "$case_file")
output=$("$@" -fsyntax-only "$case_file" 2>&1)
status=$?
case "$expect" in
"// compiles")
  if [[ $status -ne 0 ]]; then
    echo "plain code does not compile under the wall:" >&2
    echo "$output" >&2
    exit 1
  fi
  ;;
"// fails: "*)
  words=${expect#// fails: }
  if [[ $status -eq 0 ]]; then
    echo "the breach compiles: $case_file" >&2
    exit 1
  fi
  if ! grep -Eq "$words" <<<"$output"; then
    echo "the breach fails without saying \"$words\":" >&2
    echo "$output" >&2
    exit 1
  fi
  echo "$output" | grep -E "$words" | head -n 1
  ;;
*)
  echo "$case_file: the first line must be \"// compiles\" or \"// fails: WORDS\"" >&2
  exit 2
  ;;
esac
