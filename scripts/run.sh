#!/usr/bin/env bash
# The main job: packs the gallery example and runs it in a window with the real client.
# With a display the window stays until you close it; without one (CI, ssh) it runs under a
# private Xvfb, saves a screenshot to build/gallery.png after a few seconds and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${DORVO_BUILD_DIR:-build}
APP=${1:-examples/gallery}
OUT="$BUILD_DIR/$(basename "$APP")"
rm -rf "$OUT"
mkdir -p "$OUT"
/usr/bin/python3 tools/pack.py "$APP" "$OUT/assets" --exe "$BUILD_DIR/bin/dorvo"
if [ -n "${DISPLAY:-}" ]; then
  exec "$OUT/dorvo"
fi
shot="$BUILD_DIR/$(basename "$APP").png"
DORVO_FORCE_XVFB=1 bash scripts/with-display.sh bash -c '
  "$1" & pid=$!
  sleep "${DORVO_SHOT_DELAY:-5}"
  import -window root "$2"
  kill $pid 2>/dev/null; wait $pid 2>/dev/null
  exit 0' _ "$OUT/dorvo" "$shot"
echo "No display: ran $APP under Xvfb and saved a screenshot to $shot"
