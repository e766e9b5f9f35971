#!/usr/bin/env bash
# Builds the program, makes the sample roster in a scratch folder and runs
# the program there. Extra arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
scratch="$(mktemp -d "${TMPDIR:-/tmp}/roster-sample-XXXXXX")"
cd "$scratch"
"$root/build/release/tools/make-sample-roster" ROSTER.DAT
echo "Sample roster in $scratch" >&2
exec "$root/build/release/src/roster-report" "$@"
