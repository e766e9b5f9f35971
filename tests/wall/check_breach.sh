#!/usr/bin/env bash
# Compiles one small file with the flags given (the core's, with the forced
# header of closed calls, or the portability check's) and checks the
# outcome against the case's first line:
#   "// fails: WORDS"       the file must not compile, and the compiler's
#                           message must hold WORDS;
#   "// fails symbols: WORDS"  the file compiles, but its object fails the
#                           symbol check of the core, which names WORDS;
#   "// compiles"           plain code: it compiles and its object passes
#                           the symbol check.
# WORDS is an extended regular expression.
# Usage: check_breach.sh CASE.cc SYMBOL_CHECK NM COMPILER FLAGS...
set -u
case_file="$1"
symbol_check="$2"
nm_tool="$3"
shift 3
expect=$(head -n 1 "$case_file")
object=$(mktemp)
trap 'rm -f "$object"' EXIT

compiled=$("$@" -c -o "$object" "$case_file" 2>&1)
compile_status=$?
symbols() { bash "$symbol_check" "$nm_tool" "$object" 2>&1; }

# Prints the first line of OUTPUT that holds WORDS, or fails saying so.
show_words() {
  local words="$1" output="$2" what="$3"
  if ! grep -Eq "$words" <<<"$output"; then
    echo "the $what fails without saying \"$words\":" >&2
    echo "$output" >&2
    exit 1
  fi
  grep -E "$words" <<<"$output" | head -n 1
}

case "$expect" in
"// compiles")
  if [[ $compile_status -ne 0 ]]; then
    echo "plain code does not compile under the wall:" >&2
    echo "$compiled" >&2
    exit 1
  fi
  if ! output=$(symbols); then
    echo "plain code fails the symbol check:" >&2
    echo "$output" >&2
    exit 1
  fi
  ;;
"// fails: "*)
  if [[ $compile_status -eq 0 ]]; then
    echo "the breach compiles: $case_file" >&2
    exit 1
  fi
  show_words "${expect#// fails: }" "$compiled" "breach"
  ;;
"// fails symbols: "*)
  if [[ $compile_status -ne 0 ]]; then
    echo "the breach does not compile, so its symbols go unchecked:" >&2
    echo "$compiled" >&2
    exit 1
  fi
  if output=$(symbols); then
    echo "the breach passes the symbol check: $case_file" >&2
    exit 1
  fi
  show_words "${expect#// fails symbols: }" "$output" "symbol check"
  ;;
*)
  echo "$case_file: the first line must be \"// compiles\", \"// fails: WORDS\" or \"// fails symbols: WORDS\"" >&2
  exit 2
  ;;
esac
