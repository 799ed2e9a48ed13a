#!/usr/bin/env bash
# Builds the core and UI test suites with AddressSanitizer and UndefinedBehaviorSanitizer (gcc;
# CMake preset "asan", ./build-asan) and runs them. Slow (a full instrumented build): run it by
# hand before a stop; CI does not. Fails when a test fails or a sanitizer reports anything.
#   scripts/test-asan.sh [PATTERN]   only the tests whose names match (gtest filter / ctest regex)
set -uo pipefail
cd "$(dirname "$0")/.."
# Logs of this run in a folder of its own: runs side by side do not write into each other's.
LOGS=$(mktemp -d /tmp/dorvo-asan.XXXXXX)
BUILD_DIR=build-asan
(
  flock 9
  [ -f "$BUILD_DIR/build.ninja" ] || cmake --preset asan >/dev/null || exit 1
  cmake --build "$BUILD_DIR" -j "${DORVO_JOBS:-2}" --target dorvo_core_tests dorvo_ui_tests
) 9>/tmp/dorvo-build.lock || exit 1

# UBSan reports without stopping, so one run shows them all; they are counted below.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
"$BUILD_DIR/tests/dorvo_core_tests" ${1:+--gtest_filter="*$1*"} 2>&1 | tee $LOGS/core.log
[ "${PIPESTATUS[0]}" = 0 ] || status=1
# The UI tests run one process per test (ctest), so that a test that aborts on a report does not
# hide the ones after it.
DORVO_FORCE_XVFB=1 bash scripts/with-display.sh \
  ctest --test-dir "$BUILD_DIR/tests/ui" -V --timeout 600 ${1:+-R "$1"} 2>&1 | tee $LOGS/ui.log
[ "${PIPESTATUS[0]}" = 0 ] || status=1

reports=$(grep -cE 'runtime error:|ERROR: (Address|Leak)Sanitizer' $LOGS/core.log $LOGS/ui.log |
  awk -F: '{n += $2} END {print n}')
[ "$reports" = 0 ] || status=1
echo "asan: $reports sanitizer reports (logs: $LOGS/core.log, $LOGS/ui.log)"
exit $status
