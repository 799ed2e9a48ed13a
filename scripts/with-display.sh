#!/usr/bin/env bash
# Runs a command with an X display: the current one if set, otherwise a private Xvfb
# (Mesa software GL) with openbox as window manager, stopped when the command ends.
#   scripts/with-display.sh COMMAND [ARGS...]
set -uo pipefail
if [ -n "${DISPLAY:-}" ] && [ -z "${DORVO_FORCE_XVFB:-}" ]; then exec "$@"; fi
for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
  Xvfb :$n -screen 0 1600x1000x24 -nolisten tcp >/tmp/dorvo-xvfb-$n.log 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  if ! kill -0 $xvfb 2>/dev/null; then continue; fi
  export DISPLAY=:$n
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.3
  "$@"
  status=$?
  kill $wm $xvfb 2>/dev/null
  wait $wm $xvfb 2>/dev/null
  exit $status
done
echo "with-display: no free display number" >&2
exit 1
