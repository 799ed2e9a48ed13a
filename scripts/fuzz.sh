#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan; CMake preset "fuzz", ./build-fuzz) and runs
# one of them.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]   fuzz for that long
#   scripts/fuzz.sh TARGET FILE...                          run these inputs once (reproduce)
#   TARGET: session_stream or property_decoders (the "fuzz_" prefix may be given).
# The corpus grows in fuzz/corpus/TARGET (git-ignored; $DORVO_FUZZ_CORPUS chooses another folder)
# and starts from fuzz/seeds/TARGET. Crashes and their inputs go to fuzz/artifacts/TARGET/; a crash
# makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: scripts/fuzz.sh TARGET SECONDS|FILE... [libFuzzer options...]" >&2; exit 2; }
target=${1#fuzz_}; seconds=$2; shift 2
case "$target" in session_stream|property_decoders) ;; *) echo "fuzz: unknown target $target" >&2; exit 2;; esac
BUILD_DIR=build-fuzz

# The build shares the machine-wide lock of scripts/build.sh; the run itself does not hold it.
# Reproducing inputs, or DORVO_FUZZ_NO_BUILD=1, uses the targets as they are when they exist.
reproduce=; [ -e "$seconds" ] && reproduce=1
{ [ -n "$reproduce" ] || [ -n "${DORVO_FUZZ_NO_BUILD:-}" ]; } && [ -x "$BUILD_DIR/fuzz/fuzz_$target" ] || (
  flock 9
  [ -f "$BUILD_DIR/build.ninja" ] || cmake --preset fuzz >/dev/null
  cmake --build "$BUILD_DIR" -j "${DORVO_JOBS:-2}" --target fuzz_session_stream fuzz_property_decoders
) 9>/tmp/dorvo-build.lock

corpus=${DORVO_FUZZ_CORPUS:-fuzz/corpus/$target}
artifacts=fuzz/artifacts/$target
mkdir -p "$corpus" "$artifacts"
# Leaks are checked after each input that allocated more than it freed (fuzz/lsan.supp lists
# what is not ours). Not at exit: the application and the QML engine live until then.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:leak_check_at_exit=0:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
if [ -n "$reproduce" ]; then exec "$BUILD_DIR/fuzz/fuzz_$target" "$seconds" "$@"; fi
# Inputs up to the size of the largest seeds; property values are short.
max_len=16384; [ "$target" = property_decoders ] && max_len=4096
leaks=
if [ "$target" = session_stream ]; then
  # A leak check scans the whole heap, and the QML engine's heap grows with most inputs, so
  # checking after each one makes this target about 15 times slower. The seeds are run once with
  # the check; fuzzing goes without it.
  "$BUILD_DIR/fuzz/fuzz_$target" -runs=0 -max_len=$max_len -artifact_prefix="$artifacts/" "fuzz/seeds/$target"
  leaks=-detect_leaks=0
fi
exec "$BUILD_DIR/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 -max_len=$max_len $leaks \
  -dict="fuzz/$target.dict" \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$corpus" "fuzz/seeds/$target"
