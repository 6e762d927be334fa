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

source "$here/scripts/x-session.sh"
start_x_session "$n"

"$here/build/zeloran" --settings-dir "$settings" >/dev/null 2>&1 &
pids+=($!)
sleep 3
import -window root "$out/toolbar.png"

# The toolbar is centred, 6000 x 2450 twips (400 x 163 pixels at 96 dots per inch); the
# results window's left edge is at the screen's middle, 4100 twips high, centred upright.
left=$(((1280 - 400) / 2)); top=$(((1024 - 163) / 2))
rtop=$(((1024 - 273) / 2))

# The single-verse tab shows its panel over the search box.
xdotool mousemove $((left + 208)) $((top + 119)) click 1
sleep 1
import -window root "$out/toolbar-panel.png"
xdotool mousemove $((left + 14)) $((top + 46)) click 1  # back to the search
sleep 0.5

# A copied word that several verses hold opens the results window; the pointer over the
# third row shows its verse in the preview beside the list.
printf '%s' "الرحيم" | xclip -selection clipboard
sleep 2
xdotool mousemove 900 $((rtop + 25 + 3 + 2 * 24 + 12))
sleep 0.3
xdotool mousemove 905 $((rtop + 25 + 3 + 2 * 24 + 14))
sleep 1
import -window root "$out/results.png"

# Closing the list (its close icon), then the toolbar's close icon asks before the end.
xdotool mousemove $((640 + 12)) $((rtop + 12)) click 1
sleep 0.7
xdotool mousemove $((left + 17)) $((top + 11)) click 1
sleep 1.5
import -window root "$out/messagebox.png"
echo "screenshots in $out"
