#!/usr/bin/env bash
# Fails when clang-tidy finds fault, by the checks of .clang-tidy, with a C++
# file of the project (the sources in a build's compile commands, and the
# headers they include). A clang build's commands by default, so that every
# flag is one clang knows; a GCC build's work too.
# Usage: tools/check-tidy.sh [BUILD_DIR]   (default build/clang)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/clang}
if ! command -v run-clang-tidy-14 >/dev/null || ! command -v clang-tidy-14 >/dev/null; then
  echo "clang-tidy 14 is not installed (Debian package clang-tidy-14)" >&2
  exit 2
fi
if [[ ! -f "$build/compile_commands.json" ]]; then
  echo "no compile commands in $build: configure it first (cmake --preset clang)" >&2
  exit 2
fi

# The project's own folders only: never the generated headers of a build
# folder, which sits inside the checkout.
escaped_root=$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')
ours="^$escaped_root/(src|system|tests|tools|bench)/"

# The runner always colours; the colours, every file's command line and its
# count of (suppressed) library warnings are noise in a log. The findings
# and the status are what count.
set +e
run-clang-tidy-14 -clang-tidy-binary "$(command -v clang-tidy-14)" -p "$build" -j "$(nproc)" -quiet \
  -header-filter "$ours" -extra-arg=-Wno-unknown-warning-option "$ours" 2>&1 |
  sed -e $'s/\x1b\\[[0-9;]*m//g' |
  grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^[^ ]*clang-tidy-14 '
status=${PIPESTATUS[0]}
((status == 0)) && echo "clang-tidy: no findings"
exit "$status"
