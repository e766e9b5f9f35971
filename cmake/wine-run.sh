#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the build's own prefix:
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
#   wine-run.sh PREFIX --wait     (waits until the prefix's wineserver ends)
# Quiet; a crash fails (without winedbg Wine counts it a success); no Mono or
# Gecko asked for; names beyond ASCII reach the Unix side as UTF-8.
set -u
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export LANG=C.UTF-8
wine_dir=/usr/lib/wine
if [[ "${1:-}" == --wait ]]; then
  exec "$wine_dir/wineserver" -w
fi
if [[ -x "$wine_dir/wine64" ]]; then
  exec "$wine_dir/wine64" "$@"
fi
exec wine "$@"
