#!/usr/bin/env bash
# Runs the whole test suite. Works alone on a fresh Debian 12 machine: installs what is
# missing (quick when nothing is), builds, then runs every test.
set -uo pipefail
cd "$(dirname "$0")/.."
# Logs of this run in a folder of its own: runs side by side do not write into each other's.
LOGS=$(mktemp -d /tmp/dorvo-test.XXXXXX)
bash scripts/setup.sh || exit 1
BUILD_DIR=${DORVO_BUILD_DIR:-build}
PYTHON=/usr/bin/python3   # the interpreter the client embeds (Debian's 3.11)

status=0
# UI tests need an X display with a window manager: one private Xvfb + openbox serves the run.
DORVO_FORCE_XVFB=1 bash scripts/with-display.sh \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j2 --timeout 600 2>&1 | tee $LOGS/ctest.log
[ "${PIPESTATUS[0]}" = 0 ] || status=1

py_dirs=()
for d in tests/sdk tests/e2e; do
  [ -n "$(ls $d/test_*.py 2>/dev/null)" ] && py_dirs+=("$d")
done
if ((${#py_dirs[@]})); then
  DORVO_BUILD_DIR="$BUILD_DIR" DORVO_FORCE_XVFB=1 bash scripts/with-display.sh \
    $PYTHON -m pytest -q -p no:cacheprovider "${py_dirs[@]}" 2>&1 | tee $LOGS/pytest.log
  [ "${PIPESTATUS[0]}" = 0 ] || status=1
fi

# Each fuzz target for a minute from its seeds, in a fresh corpus and with a fixed seed, so that a
# run repeats (scripts/fuzz.sh builds ./build-fuzz first): a crash, a sanitizer report or an
# unexpected exception fails the suite.
fuzz_passed=0; fuzz_failed=0
for target in session_stream property_decoders; do
  corpus=$(mktemp -d)
  if DORVO_FUZZ_CORPUS="$corpus" bash scripts/fuzz.sh "$target" 60 -seed=1 >$LOGS/fuzz-$target.log 2>&1; then
    fuzz_passed=$((fuzz_passed + 1))
    echo "fuzz $target: passed ($(grep -E '^#[0-9]+.*DONE' $LOGS/fuzz-$target.log | tail -1))"
  else
    fuzz_failed=$((fuzz_failed + 1)); status=1
    tail -n 60 $LOGS/fuzz-$target.log
    echo "fuzz $target: FAILED (log: $LOGS/fuzz-$target.log, input: fuzz/artifacts/$target/)"
  fi
  rm -rf "$corpus"
done

# One closing line over every runner.
ct_total=$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' $LOGS/ctest.log | tail -1)
ct_failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' $LOGS/ctest.log | tail -1)
py_passed=0; py_failed=0
if ((${#py_dirs[@]})); then
  py_passed=$(grep -oE '[0-9]+ passed' $LOGS/pytest.log | tail -1 | grep -oE '[0-9]+' || echo 0)
  py_failed=$(grep -oE '[0-9]+ (failed|error)' $LOGS/pytest.log | grep -oE '[0-9]+' | paste -sd+ | bc 2>/dev/null || echo 0)
fi
ct_total=${ct_total:-0}; ct_failed=${ct_failed:-0}
passed=$(( ct_total - ct_failed + ${py_passed:-0} + fuzz_passed ))
failed=$(( ct_failed + ${py_failed:-0} + fuzz_failed ))
[ $status = 0 ] || [ $failed -gt 0 ] || failed=1
echo "logs: $LOGS"
echo "all suites: $passed passed, $failed failed"
exit $status
