#!/usr/bin/env bash
# Fails when a core folder includes an operating-system or I/O header, or
# names a call that reaches the machine directly.
set -u
src="$1"
core=("$src/app" "$src/roster" "$src/tables" "$src/output" "$src/reports")
forbidden='#include <(unistd\.h|termios\.h|windows\.h|fcntl\.h|sys/[a-z_]+\.h|poll\.h|signal\.h|csignal|cstdio|stdio\.h|iostream|fstream|filesystem|cstdlib)>'
calls='(\b(std::cout|std::cerr|printf|fopen|getenv|isatty|std::exit)\b|(^|[^A-Za-z0-9_])::(write|read|open|close)\()'
status=0
if grep -REn "$forbidden" "${core[@]}"; then
  echo "core code includes a system or I/O header" >&2
  status=1
fi
if grep -REn "$calls" "${core[@]}" --include='*.cc' --include='*.h'; then
  echo "core code reaches the machine directly" >&2
  status=1
fi
exit $status
