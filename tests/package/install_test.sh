#!/usr/bin/env bash
# The Debian package as a user gets it, as root: builds it, checks it with
# lintian, installs it with dpkg, checks the installed program's hardening,
# runs it (--version and a piped run on the sample roster in a scratch
# folder), finds its manual page, and removes the package again, leaving the
# machine as it was.
#   tests/package/install_test.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(($(id -u) == 0)) || fail "installing a package needs root"
if dpkg-query -W -f='${Status}' roster-report 2>/dev/null | grep -q "ok installed"; then
  fail "a roster-report package is installed already; this test would replace it"
fi

cmake --workflow --preset package
build="$root/build/program"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$(ls "$build"/roster-report_"$version"_*.deb)
[[ $(dpkg-deb -f "$package" Version) == "$version" ]] || fail "the package is not version $version"
lintian --fail-on error "$package"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/roster-package-XXXXXX")
cleanup() {
  dpkg --purge roster-report >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -i "$package"

[[ $(command -v roster-report) == /usr/bin/roster-report ]] || fail "roster-report is not on the PATH"
# The packaged program, stripped, still carries the build's hardening.
bash tests/check_hardening.sh /usr/bin/roster-report optimised || fail "the packaged program is not hardened"
[[ $(roster-report --version | head -n 1) == "roster-report $version" ]] || fail "--version does not say $version"
(cd "$scratch" && "$build/tools/make-sample-roster" &&
  printf 's\nf\nout.txt\n' | roster-report >screen.txt) || fail "the piped run did not end cleanly"
cmp "$scratch/OUT.TXT" tests/data/short_sample_run.txt || fail "the piped run wrote another table"
[[ $(man -w roster-report) == /usr/share/man/man1/roster-report.1.gz ]] || fail "man -w does not find the manual"

dpkg --purge roster-report
[[ ! -e /usr/bin/roster-report && ! -e /usr/share/doc/roster-report ]] || fail "the package left files behind"
! dpkg-query -W roster-report >/dev/null 2>&1 || fail "dpkg still knows the package"
echo "The package installs, runs, shows its manual and goes again: $package"
