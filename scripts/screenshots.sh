#!/usr/bin/env bash
# Screenshots of the desktop windows under a private X server with a window manager:
# the toolbar, the results window of a search that finds several verses (with the preview
# of a row), and the message box of the toolbar's close icon. Images go to build/screenshots/.
# With --settings: the settings window, the colour chooser and the font chooser instead,
# drawn by their widget test on the same kind of X server.
# Usage: scripts/screenshots.sh [--settings] [display number, default 57]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
settingsOnly=false
if [[ "${1:-}" == --settings ]]; then settingsOnly=true; shift; fi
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

if $settingsOnly; then
  QT_QPA_PLATFORM=xcb ZELORAN_SCREENSHOTS="$out" "$here/build/zeloran-tests-windows" \
    --gtest_filter='SettingsScreensTest.*' >/dev/null
  echo "screenshots in $out"
  exit 0
fi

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
