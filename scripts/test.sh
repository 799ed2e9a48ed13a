#!/usr/bin/env bash
# Runs the whole test suite. Works alone on a fresh Debian 12 machine: installs what is
# missing (quick when nothing is), builds, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${DORVO_BUILD_DIR:-build}

status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j2 --timeout 300 2>&1 | tee /tmp/dorvo-ctest.log || status=1
exit $status
