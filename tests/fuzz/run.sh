#!/usr/bin/env bash
# Runs each fuzz target of the fuzz preset for a bounded time, starting from
# its seed corpus in tests/fuzz/corpus/<target>/ (read only: what the run
# finds new goes to a scratch folder) and its dictionary
# tests/fuzz/<target>.dict when it has one. Fails on the first finding,
# whose input is left in the scratch folder named in the message.
#   tests/fuzz/run.sh [SECONDS_PER_TARGET]   (default 15: a minute in all)
# Build first: cmake --workflow --preset fuzz
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-15}"
build="$root/build/fuzz/tests/fuzz"
targets=(whole_run_fuzzer terminal_keys_fuzzer piped_keys_fuzzer screen_render_fuzzer)

scratch="$(mktemp -d "${TMPDIR:-/tmp}/roster-fuzz-XXXXXX")"
status=0
for target in "${targets[@]}"; do
  if [[ ! -x "$build/$target" ]]; then
    echo "no $build/$target: build it with cmake --workflow --preset fuzz" >&2
    exit 2
  fi
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  dictionary=()
  if [[ -f "$root/tests/fuzz/$target.dict" ]]; then dictionary=(-dict="$root/tests/fuzz/$target.dict"); fi
  if "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
      "${dictionary[@]}" -artifact_prefix="$scratch/$target-" "$scratch/$target" \
      "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "$target: FINDING (input $scratch/$target-*, log $log):"
    grep -E -A3 'property broken|ERROR:|runtime error' "$log" | head -20
    status=1
  fi
done
if ((status == 0)); then rm -rf "$scratch"; fi
exit $status
