#!/usr/bin/env bash
# Fails when clang-tidy finds fault, by the checks of .clang-tidy, with a C++
# file of the project (the sources in a build's compile commands, and the
# headers they include). A clang build's commands by default, so that every
# flag is one clang knows; a GCC build's work too, and so do the Windows
# cross build's (build/windows), against the MinGW-w64 headers.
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

# A MinGW-w64 cross build's commands name the cross compiler, which clang
# does not take for one: clang is told the target and given that
# compiler's own C++ headers (the Windows headers it finds by the target).
extra=(-extra-arg=-Wno-unknown-warning-option)
compiler=$(sed -n 's/^ *"command": "\([^ ]*\) .*/\1/p' "$build/compile_commands.json" | head -n 1)
if [[ $(basename "$compiler") =~ ^(.*-w64-mingw32)- ]]; then
  extra+=(-extra-arg=--target="${BASH_REMATCH[1]}")
  # What the other builds check already is left to them: only the Windows
  # files (system/windows, tests/windows, the Windows test support).
  ours="^$escaped_root/(system|tests)/(.*/)?[^/]*windows"
  while read -r folder; do
    extra+=(-extra-arg=-isystem"$folder")
  done < <("$compiler" -E -x c++ -v - </dev/null 2>&1 | sed -n '/^#include <...>/,/^End of search/s/^ \(.*\/c++.*\)$/\1/p')
fi

# The runner always colours; the colours, every file's command line and its
# count of (suppressed) library warnings are noise in a log. The findings
# and the status are what count.
set +e
run-clang-tidy-14 -clang-tidy-binary "$(command -v clang-tidy-14)" -p "$build" -j "$(nproc)" -quiet \
  -header-filter "$ours" "${extra[@]}" "$ours" 2>&1 |
  sed -e $'s/\x1b\\[[0-9;]*m//g' |
  grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^[^ ]*clang-tidy-14 '
status=${PIPESTATUS[0]}
((status == 0)) && echo "clang-tidy: no findings"
exit "$status"
