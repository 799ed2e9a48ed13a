#!/usr/bin/env bash
# Configures (once) and builds Dorvo with Ninja into ./build (or $DORVO_BUILD_DIR).
# Builds are serialised through a lock so that parallel callers on this 2-core machine queue up.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${DORVO_BUILD_DIR:-build}
JOBS=${DORVO_JOBS:-2}
exec 9>/tmp/dorvo-build.lock
flock 9
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${DORVO_BUILD_TYPE:-RelWithDebInfo} ${DORVO_CMAKE_ARGS:-}
fi
# Arguments name targets to build (default: all).
cmake --build "$BUILD_DIR" -j "$JOBS" ${1:+--target "$@"}
