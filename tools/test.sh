#!/usr/bin/env bash
# Installs the Debian packages the tests need, then builds the developer
# build and runs every test, the terminal and printing tests included.
# Extra arguments go to ctest: -LE e2e leaves out the end-to-end scripts,
# -R printing runs the printing tests alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh test
cmake --preset dev
cmake --build --preset dev
ctest --preset dev "$@"
