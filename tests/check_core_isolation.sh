#!/usr/bin/env bash
# A cheap first look at the wall: fails when a core or console folder names
# an operating-system or I/O header, a header of a system folder, or a call
# that reaches the machine, in the plain ways a grep can see. It proves
# nothing more; the build (include roots, the forced header of forbidden
# names, the layers' check) and the symbol check of the built libraries
# keep the wall.
set -u
src="$1"
core=("$src/app" "$src/failure" "$src/formats" "$src/roster" "$src/tables" "$src/output" "$src/reports" "$src/console" "$src/platform")
forbidden='#include <(unistd\.h|termios\.h|windows\.h|fcntl\.h|sys/[a-z_]+\.h|poll\.h|signal\.h|csignal|cstdio|stdio\.h|iostream|fstream|filesystem|cstdlib)>'
system_headers='#include "(\.\./|system/|posix/|windows/)'
calls='(\b(std::cout|std::cerr|printf|fopen|getenv|isatty|std::exit)\b|(^|[^A-Za-z0-9_])::(write|read|open|close)\()'
status=0
if grep -REn "$forbidden" "${core[@]}"; then
  echo "core code includes a system or I/O header" >&2
  status=1
fi
if grep -REn "$system_headers" "${core[@]}"; then
  echo "core code includes a header of a system folder" >&2
  status=1
fi
if grep -REn "$calls" "${core[@]}" --include='*.cc' --include='*.h'; then
  echo "core code reaches the machine directly" >&2
  status=1
fi
exit $status
