#!/usr/bin/env bash
# The Debian packages that each use of the tree needs, kept in this one
# place, and their installation: through apt-get when root, through sudo
# otherwise; when neither can install them, the exact command to run, and
# a stop. Packages already there are left alone.
#   tools/install-packages.sh program|test|package|fuzz|windows|ci
set -euo pipefail

# Building the program (the quick start): the compiler, the build tools and
# the print service's headers.
program=(cmake ninja-build g++ libcups2-dev)
# Every test: GoogleTest, tmux for the terminal tests, strace for the
# benchmark, a private print service with the filters and PDF driver of a
# queue that prints text (and the monospace font that its text filter
# draws with), the PDF tools that read what it printed, man for the
# manual's checks, and hardening-check for the hardening of the built
# program: Debian has it in devscripts alone (a few megabytes without its
# recommended packages).
test=("${program[@]}" libgtest-dev tmux strace cups-daemon cups-client cups-filters fonts-dejavu-core poppler-utils
  man-db devscripts)
# The Debian package: its library dependencies are found by dpkg-shlibdeps,
# which needs file.
package=("${program[@]}" dpkg-dev file)
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
fuzz=(clang-14 libclang-rt-14-dev)
# The checks of the sources: the clang build, clang-format and clang-tidy.
check=(clang-14 clang-format-14 clang-tidy-14)
# The Windows build: the MinGW-w64 cross compiler, groff to render the
# manual as text for the ZIP, Wine to run its tests and tmux for its console
# tests.
windows=(cmake ninja-build g++-mingw-w64-x86-64-posix groff-base wine64 wine tmux)
# Continuous integration: every test, the fuzz targets, the checks, and the
# package built, checked by lintian and installed.
ci=("${test[@]}" "${fuzz[@]}" "${check[@]}" dpkg-dev file lintian)

usage() {
  echo "usage: tools/install-packages.sh program|test|package|fuzz|windows|ci" >&2
  exit 2
}

(($# == 1)) || usage
case $1 in
  program) wanted=("${program[@]}") ;;
  test) wanted=("${test[@]}") ;;
  package) wanted=("${package[@]}") ;;
  fuzz) wanted=("${fuzz[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  ci) wanted=("${ci[@]}") ;;
  *) usage ;;
esac

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
install_with() {
  "$@" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    "$@" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

echo "Installing the Debian packages that are missing: ${missing[*]}" >&2
if ! command -v apt-get >/dev/null; then
  echo "This machine has no apt-get. Install these packages (Debian names) and try again: ${missing[*]}" >&2
  exit 1
elif (($(id -u) == 0)); then
  install_with
elif command -v sudo >/dev/null && install_with sudo; then
  :
else
  echo "Could not install them. Run this as root, then try again:" >&2
  echo "  $command" >&2
  exit 1
fi
