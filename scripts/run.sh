#!/usr/bin/env bash
# The main job: builds (if needed) and runs a short benchmark smoke of the core.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${DORVO_BUILD_DIR:-build}
"$BUILD_DIR/bench/dorvo_core_bench" --benchmark_min_time=0.05
