#!/usr/bin/env bash
# The package installer on stand-ins for apt-get, sudo, id and dpkg-query,
# and the test set against what the tests need, one case per call:
#   check_install_packages.sh CASE INSTALLER
# Each stand-in logs its arguments; nothing is installed.
set -euo pipefail
readonly CASE=$1 INSTALLER=$2
stubs=$(mktemp -d "${TMPDIR:-/tmp}/roster-packages-XXXXXX")
trap 'rm -rf "$stubs"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $stubs/log ]] && { echo "calls:" >&2; cat "$stubs/log" >&2; }
  exit 1
}

# stub NAME BODY: a command on the stand-ins' PATH.
stub() { printf '#!/bin/bash\n%s\n' "$2" >"$stubs/$1" && chmod +x "$stubs/$1"; }

ln -s "$(command -v env)" "$stubs/env"
stub apt-get 'echo "apt-get $*" >>'"$stubs/log"
# Every package but tmux is there.
stub dpkg-query '[[ ${@: -1} == tmux ]] || echo "install ok installed"'
user_id() { stub id "echo $1"; }

run() {
  status=0
  PATH=$stubs "$BASH" "$INSTALLER" "$@" >"$stubs/out" 2>&1 || status=$?
}

expect_installed_by() {
  local prefix=$1
  [[ $status == 0 ]] || fail "exit status $status: $(cat "$stubs/out")"
  [[ $(cat "$stubs/log") == "${prefix}apt-get update -q
${prefix}apt-get install -y -q --no-install-recommends tmux" ]] || fail "not installed through ${prefix}apt-get"
}

expect_told_the_command() {
  [[ $status == 1 ]] || fail "exit status $status, not 1"
  grep -qxF "  apt-get update && apt-get install -y --no-install-recommends tmux" "$stubs/out" ||
    fail "the exact command is not shown: $(cat "$stubs/out")"
}

case $CASE in
  root_installs_what_is_missing_with_apt_get)
    user_id 0
    run test
    expect_installed_by ""
    ;;
  a_user_installs_with_sudo)
    user_id 1000
    stub sudo 'echo -n "sudo " >>'"$stubs/log"'; "$@"'
    run test
    expect_installed_by "sudo "
    ;;
  a_user_without_sudo_is_told_the_command)
    user_id 1000
    run test
    expect_told_the_command
    [[ ! -e $stubs/log ]] || fail "apt-get was called"
    ;;
  a_refused_sudo_tells_the_command)
    user_id 1000
    stub sudo 'exit 1'
    run test
    expect_told_the_command
    ;;
  nothing_missing_installs_nothing)
    user_id 1000
    run program
    [[ $status == 0 && ! -e $stubs/log && ! -s $stubs/out ]] || fail "status $status: $(cat "$stubs/out")"
    ;;
  the_test_set_has_every_package_a_test_skips_without)
    # Every Debian package that a test of this system names when it skips
    # (not the Windows tests, whose set is windows) is in the test set, so
    # that tools/test.sh runs every test the machine can run.
    user_id 0
    stub dpkg-query 'exit 1'  # nothing is installed
    run test
    installed=$(grep -- '--no-install-recommends' "$stubs/log")
    named=$(grep -rhoE --exclude-dir=windows '\((needs the )?Debian packages? [a-z0-9.+-]+( and [a-z0-9.+-]+)?' \
      "$(dirname "$0")" | sed -E 's/^\((needs the )?Debian packages? //; s/ and /\n/' | sort -u)
    [[ -n $named ]] || fail "no test names a package it needs"
    for package in $named; do
      [[ " $installed " == *" $package "* ]] || fail "the test set leaves out $package, which a test needs"
    done
    ;;
  an_unknown_set_is_a_usage_error)
    user_id 0
    run everything
    [[ $status == 2 && ! -e $stubs/log ]] || fail "status $status"
    ;;
  *)
    echo "unknown case $CASE" >&2
    exit 2
    ;;
esac
