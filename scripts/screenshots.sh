#!/usr/bin/env bash
# Screenshots of the desktop windows under a private X server with a window manager:
# the toolbar, the results window of a search that finds several verses (with the preview
# of a row), and the message box of the toolbar's close icon. Images go to build/screenshots/.
# Usage: scripts/screenshots.sh [display number, default 57]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:-57}"
out="$here/build/screenshots"
mkdir -p "$out"
settings="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$settings"
}
trap cleanup EXIT

Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$here/build/zeloran" --settings-dir "$settings" >/dev/null 2>&1 &
pids+=($!)
sleep 3
import -window root "$out/toolbar.png"

# The toolbar's geometry: centred, 6000 x 2450 twips at the screen's 96 dots per inch.
left=$(((1280 - 400) / 2)); top=$(((1024 - 163) / 2))

# A search word typed on the toolbar: Enter asks the loop, which opens the results window.
xdotool mousemove $((left + 200)) $((top + 55)) click 1
sleep 0.3
xdotool type --delay 40 "الرحيم"
xdotool key Return
sleep 2
# The pointer over the third row shows its verse in the preview beside the list.
xdotool mousemove $((640 + 250)) $((512 - 137 + 25 + 3 + 2 * 24 + 8))
sleep 1
import -window root "$out/results.png"

# The close icon asks before the program ends.
xdotool mousemove $((left + 12)) $((top + 10)) click 1
sleep 1.5
import -window root "$out/messagebox.png"
echo "screenshots in $out"
