#!/usr/bin/env bash
# Screenshots of the start window, its recent files, the template chooser, a new document
# and the exegesis viewer under a private X server with a window manager. An office of our
# own (a home folder of its own, so no one's profile is touched) runs without a document and
# lists three recent files, so the start window stays; "new document" makes one there, and
# the toolbar's menu opens the viewer on a small book. Images go to build/screenshots/.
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

# The office runs without a document, its recent-files list holding three files.
profile="$home/.config/libreoffice/4/user"
mkdir -p "$profile"
python3 - "$home" >"$profile/registrymodifications.xcu" <<'PY'
import sys, urllib.parse
home = sys.argv[1]
node = "/org.openoffice.Office.Histories/Histories/org.openoffice.Office.Histories:HistoryInfo['PickList']"
print('<?xml version="1.0" encoding="UTF-8"?>')
print('<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" '
      'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">')
for i, name in enumerate(["الفصل الأول.docx", "report.document.docx", "ملاحظات.odt"]):
    url = "file://" + urllib.parse.quote(f"{home}/{name}")
    print(f'<item oor:path="{node}/ItemList"><node oor:name="{url}" oor:op="replace">'
          f'<prop oor:name="Title" oor:op="fuse"><value>{name}</value></prop></node></item>')
    print(f'<item oor:path="{node}/OrderList"><node oor:name="{i}" oor:op="replace">'
          f'<prop oor:name="HistoryItemRef" oor:op="fuse"><value>{url}</value></prop></node></item>')
print('</oor:items>')
PY
pipe="zeloran_shots_$$"
HOME="$home" SAL_USE_VCLPLUGIN=gen /usr/lib/libreoffice/program/soffice --nodefault --norestore --nologo \
  "--accept=pipe,name=$pipe;urp;StarOffice.ComponentContext" >/dev/null 2>&1 &
pids+=($!)
sleep 6

HOME="$home" SAL_USE_VCLPLUGIN=gen ZELORAN_ALLOW_ROOT=1 "$here/build/zeloran" --settings-dir "$settings" --office-pipe "$pipe" >/dev/null 2>&1 &
pids+=($!)
sleep 4
import -window root "$out/start-window.png"

# The start window is centred, 5515 x 1830 twips (368 x 122 pixels at 96 dots per inch);
# the recent-files button Image1(2) is at 2370, 390 twips, the template button Image1(1) at
# 840, 390. The list makes the window taller downwards from where it was.
left=$(((1280 - 368) / 2)); top=$(((1024 - 122) / 2))
xdotool mousemove $((left + 180)) $((top + 60)) click 1
sleep 2
import -window root "$out/recent-files.png"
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
