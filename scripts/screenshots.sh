#!/usr/bin/env bash
# Screenshots of the desktop program, images in build/screenshots/:
# - at work, taken by its end-to-end tests under their private X server with a window manager
#   and a visible Writer: the toolbar over Writer after a copied verse, the results window with
#   the preview of a row, the toolbar's single-verse panel, the message box when the office
#   goes away;
# - the settings window (its fonts too), the colour chooser and the font chooser, the results
#   window with its preview, the exegesis viewer with no book and the page-font installer,
#   drawn by their widget tests on a private X server.
# With --settings only the second set. Usage: scripts/screenshots.sh [--settings] [display, default 57]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
settingsOnly=false
if [[ "${1:-}" == --settings ]]; then settingsOnly=true; shift; fi
n="${1:-57}"
out="$here/build/screenshots"
# A common laptop screen: what most writers see the windows on.
export ZELORAN_SCREEN_SIZE="${ZELORAN_SCREEN_SIZE:-1366x768}"
mkdir -p "$out"
"$here/scripts/build.sh" zeloran zeloran-tests-desktop zeloran-tests-windows >&2

if ! $settingsOnly; then
  ZELORAN_SCREENSHOTS="$out" CI=true ZELORAN_ALLOW_ROOT=1 "$here/build/zeloran-tests-desktop" >/dev/null
fi

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
source "$here/scripts/x-session.sh"
start_x_session "$n"
QT_QPA_PLATFORM=xcb ZELORAN_SCREENSHOTS="$out" "$here/build/zeloran-tests-windows" \
  --gtest_filter='SettingsScreensTest.*:SettingsWindowTest.BesideAFont*:ResultWindowTest.AClickChooses*:TafseerWindowTest.WithNoBook*:InstallerTest.TheToolbarsMenu*' >/dev/null
echo "screenshots in $out"
