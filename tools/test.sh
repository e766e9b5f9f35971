#!/usr/bin/env bash
# Installs the Debian packages the tests need, then builds the developer
# build and runs every test, the terminal and printing tests included.
# Extra arguments go to the workflow (for instance --fresh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh test
cmake --workflow --preset dev "$@"
