#!/usr/bin/env bash
# Makes the build's own Wine prefix for the tests:
#   make-wine-prefix.sh WINE-RUN PREFIX
# Wine's first start in a new prefix now and then fails on its own ("could
# not load kernel32.dll"), leaving a prefix that every later start refuses:
# such a half-made prefix is removed and made again, up to three times.
set -u
wine_run=$1
prefix=$2
for try in 1 2 3; do
  if "$wine_run" "$prefix" wineboot --init && "$wine_run" "$prefix" --wait && [[ -f "$prefix/system.reg" ]]; then
    exit 0
  fi
  echo "make-wine-prefix.sh: try $try failed to make $prefix" >&2
  "$wine_run" "$prefix" --wait
  rm -rf "$prefix"
done
exit 1
