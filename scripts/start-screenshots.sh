#!/usr/bin/env bash
# Screenshots of the start window, the template chooser and the exegesis viewer under a
# private X server with a window manager. The program starts with no office on its pipe, so
# the start window stays; "new document" then starts an office of its own (with a home
# folder of its own, so no one's profile is touched), the toolbar's menu opens the viewer on
# a small book. Images go to build/screenshots/.
# Usage: scripts/start-screenshots.sh [display number, default 58]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:-58}"
out="$here/build/screenshots"
mkdir -p "$out"
home="$(mktemp -d)"
settings="$home/settings"
mkdir -p "$settings"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  # The office the start window started runs under the private home folder only.
  for pid in $(pgrep -u "$(id -u)" soffice.bin || true); do
    if tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qx "HOME=$home"; then kill "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$home"
}
trap cleanup EXIT

printf '%s\n' "1|1|قوله تعالى: بسم الله الرحمن الرحيم، افتتح بها كتابه، وفيها من المعاني أن العبد يبدأ كل أمر ذي بال باسم الله مستعينًا به متبركًا باسمه." \
  "1|1|والرحمن الرحيم اسمان مشتقان من الرحمة على وجه المبالغة، والرحمن أشد مبالغة من الرحيم." >"$home/book.txt"
"$here/build/zeloran-book" "$home/book.txt" "$settings/Zarqeli.bok" >/dev/null

source "$here/scripts/x-session.sh"
start_x_session "$n"

HOME="$home" SAL_USE_VCLPLUGIN=gen "$here/build/zeloran" --settings-dir "$settings" --office-pipe "zeloran_shots_$$" >/dev/null 2>&1 &
pids+=($!)
sleep 4
import -window root "$out/start-window.png"

# The start window is centred, 5515 x 1830 twips (368 x 122 pixels at 96 dots per inch);
# the template button Image1(1) is at 840, 390 twips.
left=$(((1280 - 368) / 2)); top=$(((1024 - 122) / 2))
xdotool mousemove $((left + 80)) $((top + 60)) click 1
sleep 1
import -window root "$out/template-chooser.png"
# The chooser's close strip, then "new document" (Image1(0) at 1590 twips).
xdotool mousemove $(((1280 - 414) / 2 + 15)) $((1024 / 2)) click 1
sleep 1
xdotool mousemove $((left + 130)) $((top + 60)) click 1
sleep 15
import -window root "$out/new-document.png"

# The toolbar's menu (its right button on the title strip): the viewer, centred, 7200 x 6300
# twips (480 x 420 pixels); its search button opens the book at its first page.
xdotool mousemove 585 444 click 3
sleep 1
xdotool key Down Return
sleep 1
vleft=$(((1280 - 480) / 2)); vtop=$(((1024 - 420) / 2))
xdotool mousemove $((vleft + 432)) $((vtop + 388)) click 1
sleep 1
import -window root "$out/viewer.png"
echo "screenshots in $out"
