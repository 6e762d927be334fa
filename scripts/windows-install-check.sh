#!/usr/bin/env bash
# windows-install-check.sh SETUP SHOTS BUILD VERSE_DB: the installer as a writer runs it, under
# wine (in the WINEPREFIX and on the DISPLAY that scripts/windows.sh made): installed silently,
# the installed zeloran.exe starts on its start window (a screenshot in SHOTS), then writes
# verses into the stand-in Word from BUILD (scripts/windows-desktop-check.sh), then uninstalled
# silently: the program's files, its Start menu entry and its entry in the list of programs
# gone, the writer's settings folder left. Any fault fails it.
set -euo pipefail
setup="$1" shots="$2" build="$3" verse_db="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "$shots"
faults=()
fault() { faults+=("$1"); echo "windows-install: $1" >&2; }
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user_dir/AppData/Local/Programs/Zeloran"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/زيلوران الثاني.lnk"
settings="$user_dir/Documents/زيلوران الثاني"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeloran'
# Wine links Documents to the Linux home's: the program's settings stay inside the prefix.
if [ -L "$user_dir/Documents" ]; then rm "$user_dir/Documents" && mkdir "$user_dir/Documents"; fi

wine "$setup" /S
wineserver -w
for f in zeloran.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll data/MizanorTextAndHand.db \
         data/A4.dotx fonts/Amiri-Regular.ttf licences/GPL-3.txt licences/Qt-LGPL-3.txt uninstall.exe; do
  [ -f "$installed/$f" ] || fault "not installed: $f"
done
[ -f "$shortcut" ] || fault "no Start menu entry"
wine reg query "$key" /v UninstallString 2>/dev/null | grep -q 'uninstall.exe' || fault "no entry in the list of programs"

# The installed program starts: its start window shows (a tool window of the program's).
wine "$installed/zeloran.exe" >"$shots/zeloran.log" 2>&1 &
shown=""
for _ in $(seq 120); do
  shown=$(xdotool search --onlyvisible --class 'zeloran.exe' 2>/dev/null | head -1 || true)
  [ -n "$shown" ] && break
  sleep 0.5
done
if [ -n "$shown" ]; then
  sleep 3  # its first paint, the fonts registered
  import -window root "$shots/wine-start-window.png"
  echo "windows-install: zeloran.exe shows its start window: $shots/wine-start-window.png" >&2
else
  import -window root "$shots/wine-no-window.png" || true
  fault "zeloran.exe showed no window in 60 s ($shots/zeloran.log)"
fi
[ -d "$settings" ] || fault "no settings folder made at the first start"
wineserver -k || true
wineserver -w

# The installed program at work: verses written into the stand-in Word.
"$here/scripts/windows-desktop-check.sh" "$build" "$installed" "$shots" "$verse_db" ||
  fault "the installed program against the stand-in Word"
wineserver -k || true
wineserver -w

wine "$installed/uninstall.exe" /S
wineserver -w
sleep 2  # the uninstaller finishes from a copy of itself in the temporary folder
wineserver -w
[ -e "$installed/zeloran.exe" ] && fault "uninstall left zeloran.exe"
[ -e "$installed" ] && fault "uninstall left the program folder: $(ls "$installed" | head -5 | tr '\n' ' ')"
[ -e "$shortcut" ] && fault "uninstall left the Start menu entry"
wine reg query "$key" >/dev/null 2>&1 && fault "uninstall left the entry in the list of programs"
[ -d "$settings" ] || fault "uninstall removed the writer's settings folder"
if ((${#faults[@]})); then
  echo "windows-install: FAILED: ${faults[*]}" >&2
  exit 1
fi
echo "windows-install: installed, started and uninstalled silently; the settings folder is left" >&2
