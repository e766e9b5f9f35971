# What the benchmarks share; source it. Builds the release of the program
# and the bench's tools and sets root, build and program; verdict prints a
# figure against its target and marks a miss in status.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake --preset release >/dev/null
cmake --build --preset release --target roster-report make-sample-roster count-items replay-file-calls \
  time-interleaved one-line make-bench-roster >/dev/null
build="$root/build/release"
program="$build/src/roster-report"
status=0

verdict() {  # name, value, target, pass
  if [ "$4" = 1 ]; then echo "  ok    $1: $2 (target $3)"; else echo "  MISS  $1: $2 (target $3)"; status=1; fi
}

# 1 when the number is at most the limit.
within() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) }'; }
