#!/usr/bin/env bash
# Screenshots of the settings window, the colour chooser and the font chooser under a
# private X server with a window manager. Images go to build/screenshots/.
# Usage: scripts/settings-screenshots.sh [display number, default 58]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:-58}"
out="$here/build/screenshots"
mkdir -p "$out"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

QT_QPA_PLATFORM=xcb ZELORAN_SCREENSHOTS="$out" "$here/build/zeloran-tests-windows" \
  --gtest_filter='SettingsScreensTest.*' >/dev/null
echo "screenshots in $out"
