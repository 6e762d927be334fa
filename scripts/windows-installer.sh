#!/usr/bin/env bash
# windows-installer.sh OUT QT VERSION: the program folder OUT/Zeloran (zeloran.exe with what
# windeployqt would put beside it, data\, fonts\, licences\), stripped, and its installer
# OUT/Zeloran-Setup-VERSION.exe (package/windows/zeloran.nsi). OUT is the Windows build
# folder (scripts/windows.sh), QT the Qt for Windows it was built with. Prints the installer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$1" qt="$2" version="$3"
program="$out/Zeloran"
data="$here/build/data"
mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
               /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
               /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
amiri=/usr/share/fonts/opentype/fonts-hosny-amiri

rm -rf "$program"
mkdir -p "$program"/{platforms,styles,imageformats,data,fonts,licences}
cp "$out/zeloran.exe" "$program/"
# The Qt modules the program links (Qt SVG when the Qt has it), the platform plug-in, the
# Windows style and the icon reader; the MinGW run-time that Qt's DLLs need (the program
# itself is linked statically).
for module in Core Gui Widgets Svg; do
  [ -f "$qt/bin/Qt6$module.dll" ] && cp "$qt/bin/Qt6$module.dll" "$program/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$program/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$program/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$program/imageformats/"
[ -f "$qt/plugins/imageformats/qsvg.dll" ] && cp "$qt/plugins/imageformats/qsvg.dll" "$program/imageformats/"
cp "${mingw_runtime[@]}" "$program/"
find "$program" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
# The verse database and the four book templates; the program's own fonts.
cp "$data/MizanorTextAndHand.db" "$data"/*.dotx "$program/data/"
cp "$amiri"/Amiri-{Regular,Bold,Slanted,BoldSlanted}.ttf "$amiri/AmiriQuran.ttf" "$program/fonts/"

# The licences it ships under: its own (the GPL 3, on which Qt's LGPL builds too) and the
# verse data's, Qt's LGPL with the offer of its source, the fonts' OFL, the MinGW run-time's.
licences="$program/licences"
cp "$here/package/copyright" "$licences/Zeloran.txt"
cp /usr/share/common-licenses/LGPL-3 "$licences/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$licences/GPL-3.txt"
cp /usr/share/doc/fonts-hosny-amiri/copyright "$licences/Amiri-OFL.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/MinGW-runtime.txt"
cp "$here/package/windows/licences.txt" "$licences/README.txt"
qt_source=$(find "${XDG_CACHE_HOME:-$HOME/.cache}/zeloran/debian-sources/src" -maxdepth 1 -name 'qt6-base_*.dsc' 2>/dev/null | head -1)
echo "Qt: $(basename "${qt_source:-qt6-base (Debian 12)}" .dsc), $(head -1 "$qt/.zeloran-built" 2>/dev/null || echo "$qt")" \
  >>"$licences/README.txt"
find "$program" -name '*.txt' -exec sed -i 's/$/\r/' {} +
# The installer's licence page: what ships under which licence, then the program's own
# licence in full. Built into the installer, not installed.
licence_page="$out/licence-page.txt"
{ cat "$licences/README.txt"; printf '\r\n'; cat "$licences/GPL-3.txt"; } >"$licence_page"

size_kb=$(du -sk "$program" | cut -f1)
setup="$out/Zeloran-Setup-$version.exe"
makensis -V2 -NOCD -DVERSION="$version" -DPROGRAM="$program" -DICON="$out/zeloran.ico" \
  -DOUTFILE="$setup" -DSIZE_KB="$size_kb" -DLICENCE_PAGE="$licence_page" "$here/package/windows/zeloran.nsi" >&2
echo "$setup"
