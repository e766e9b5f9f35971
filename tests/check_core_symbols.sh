#!/usr/bin/env bash
# The wall between the core and the machine, read off the built libraries:
# every symbol that the core and console libraries use must be defined by
# those libraries themselves or belong to the C++ runtime (std::, operator
# new and delete, exception support), the mem*/str* family (and its
# fortified __*_chk forms in optimised, hardened builds) or the pure
# number functions that std::abs and std::trunc call when not inlined. A
# call of write, getenv, isatty or fopen, or of anything in a system folder,
# fails.
# Usage: check_core_symbols.sh NM LIBRARY...
set -euo pipefail
nm_tool="$1"
shift

defined=$(mktemp)
used=$(mktemp)
trap 'rm -f "$defined" "$used"' EXIT
# POSIX nm's portable listing, "name type value size", one line per symbol
# and a "library[member]:" line per member: type U (w and v weak) is used,
# every other is defined.
symbols=$("$nm_tool" -P "$@" | awk 'NF >= 2 && $1 !~ /:$/ { print $1, $2 }')
awk '$2 !~ /^[Uwv]$/ { print $1 }' <<<"$symbols" | sort -u >"$defined"
awk '$2 ~ /^[Uwv]$/ { print $1 }' <<<"$symbols" | sort -u >"$used"

allowed='^(std::|operator (new|delete)|__cxa_|__cxxabiv1::|vtable for __cxxabiv1::|typeinfo for std::|vtable for std::|__gxx_personality|_Unwind_|__dso_handle$|__stack_chk_fail$|_GLOBAL_OFFSET_TABLE_$|__tls_get_addr$|(mem|str)[a-z]*$|__(mem|str)[a-z]*_chk$|(l|ll)?abs$|(fabs|trunc|floor|ceil|round)[fl]?$|__(asan|ubsan|sanitizer|lsan)_|__clang_call_terminate$|__cxa_pure_virtual$)'
breaches=$(comm -23 "$used" "$defined" | c++filt | grep -Ev "$allowed" || true)
if [[ -n "$breaches" ]]; then
  echo "the core or console libraries use symbols from outside the wall:" >&2
  echo "$breaches" >&2
  exit 1
fi
echo "core and console use only their own symbols and the C++ runtime"
