#!/usr/bin/env bash
# The .exe is one static program: it imports from the system's own DLLs
# only, so it runs on any 64-bit Windows without anything installed.
#   system_dlls.sh OBJDUMP EXE
set -u
objdump=$1 exe=$2
allowed='^(KERNEL32\.dll|msvcrt\.dll|WINSPOOL\.DRV|GDI32\.dll|USER32\.dll|ADVAPI32\.dll)$'
imports=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
[[ -n "$imports" ]] || { echo "FAIL: no import table read from $exe"; exit 1; }
others=$(grep -Eiv "$allowed" <<<"$imports")
if [[ -n "$others" ]]; then
  echo "FAIL: $exe needs DLLs beyond the system's: $others"
  exit 1
fi
echo "imports only system DLLs: $(tr '\n' ' ' <<<"$imports")"
