#!/usr/bin/env bash
# The built program asks the loader for the C library alone: the C++
# runtime and the maths library's two calls are linked in, and each library
# more would be opened, mapped and searched at every start.
#   check_needed_libraries.sh BINARY
set -euo pipefail
readonly BINARY=$1
needed=$(readelf -d "$BINARY" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | grep -v '^ld-linux' | sort | tr '\n' ' ')
if [[ $needed != "libc.so.6 " ]]; then
  echo "FAIL: $BINARY needs: $needed(only libc.so.6 was expected)"
  exit 1
fi
echo "ok: $BINARY needs libc.so.6 alone"
