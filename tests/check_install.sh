#!/usr/bin/env bash
# `cmake --install --strip` (as the README says) with DESTDIR and a prefix
# puts the program, stripped, its manual page and the documents under them,
# and the program runs from there and points to that manual page.
#   check_install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
readonly CMAKE=$1 BUILD=$2 VERSION=$3
stage=$(mktemp -d "${TMPDIR:-/tmp}/roster-install-XXXXXX")
trap 'rm -rf "$stage"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$stage/root" "$CMAKE" --install "$BUILD" --prefix /opt/rr --strip >"$stage/log" 2>&1 ||
  { cat "$stage/log" >&2; fail "cmake --install failed"; }
top="$stage/root/opt/rr"
for file in bin/roster-report share/man/man1/roster-report.1.gz \
  share/doc/roster-report/README.md share/doc/roster-report/LICENSE share/doc/roster-report/NEWS; do
  [[ -f $top/$file ]] || fail "$file is not installed"
done
# The documents that the README lists, and nothing else: Debian's own
# (copyright, changelog.gz) are the package's.
docs=$(cd "$top/share/doc/roster-report" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $docs == "./LICENSE ./NEWS ./README.md " ]] || fail "share/doc/roster-report holds $docs"
[[ -x $top/bin/roster-report ]] || fail "the program is not executable"
gzip -t "$top/share/man/man1/roster-report.1.gz" || fail "the manual page is not a sound gzip file"
# Unpacked whole first: grep -q that stops at the first line would end the
# unpacking by SIGPIPE, which pipefail takes for a failure.
zcat "$top/share/man/man1/roster-report.1.gz" >"$stage/manual"
grep -q '^\.TH ROSTER-REPORT 1 ' "$stage/manual" || fail "the manual page is not the manual"
[[ $("$top/bin/roster-report" --version | head -n 1) == "roster-report $VERSION" ]] ||
  fail "the installed program does not say version $VERSION"
[[ $("$top/bin/roster-report" --help | tail -n 1) == "The full manual: man roster-report" ]] ||
  fail "the installed program's help does not point to its manual page"
# A stripped program has no symbol table left (its dynamic symbols stay).
[[ -z $(nm "$top/bin/roster-report" 2>/dev/null) ]] || fail "the installed program is not stripped"
outside=$(find "$stage/root" -mindepth 1 -maxdepth 1 ! -name opt)
[[ -z $outside ]] || fail "files installed outside the prefix: $outside"
