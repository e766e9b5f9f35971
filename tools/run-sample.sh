#!/usr/bin/env bash
# The quick start: installs the Debian packages the program needs, builds
# the program, the sample maker and the manual page (nothing more), makes
# the sample roster in a fresh scratch folder and runs the program there.
# Extra arguments go to the program. Ends by telling where the folder and the output are.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-packages.sh" program

# The build's own chatter is kept out of the way, but shown when it fails.
# The manual page is built too, so that `cmake --install build/program`
# finds everything it installs right after the quick start.
log="$(mktemp "${TMPDIR:-/tmp}/roster-build-XXXXXX.log")"
trap 'rm -f "$log"' EXIT
echo "Building roster-report..." >&2
if ! (cd "$root" && cmake --preset program && cmake --build --preset program --target roster-report make-sample-roster manual-page) >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
build="$root/build/program"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/roster-sample-XXXXXX")"
cd "$scratch"
"$build/tools/make-sample-roster" ROSTER.DAT

# Ctrl-C ends the program; the script goes on to say where things are. A
# trap, not an ignored signal, so that the program still gets its own.
trap ':' INT TERM
status=0
"$build/src/roster-report" "$@" || status=$?

echo >&2
echo "The sample folder: $scratch" >&2
for file in "$scratch"/*; do
  # %q: a typed name shows quoted, its control bytes as escapes.
  [[ $file == "$scratch/ROSTER.DAT" ]] || printf 'The output file:   %q\n' "$file" >&2
done
exit "$status"
