#!/usr/bin/env bash
# The built program carries the hardening that the build asks for, as
# Debian's hardening-check reads it off the binary: position independent,
# stack protected, fortified C library calls (not in a debug build, which
# does not optimise), read-only relocations, immediate binding.
#   check_hardening.sh BINARY optimised|debug
# Control-flow marks are not asked for: Debian's C library start files carry
# none, so no program linked here could have them.
# Exit status 77 (skipped) without hardening-check (Debian package devscripts).
set -euo pipefail
command -v hardening-check >/dev/null ||
  { echo "SKIPPED: hardening-check is not installed (Debian package devscripts)"; exit 77; }
readonly BINARY=$1 BUILD=$2
options=(--nocfprotection)
[[ $BUILD == optimised ]] || options+=(--nofortify)
hardening-check "${options[@]}" "$BINARY"
