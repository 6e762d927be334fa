#!/usr/bin/env bash
# windows-qt.sh: a Qt 6 for Windows (qtbase only, shared, MinGW 64-bit) for the desktop program
# zeloran.exe, cross-compiled here from Debian 12's own qt6-base source against this machine's
# Linux Qt of the same version (its moc, rcc and uic serve as the host tools). Built once into
# ${XDG_CACHE_HOME:-~/.cache}/zeloran/qt-windows-<version>-<recipe hash>, outside the checkout,
# and reused while the recipe below is unchanged. Prints the prefix (for CMAKE_PREFIX_PATH) on
# stdout; talks on stderr.
set -euo pipefail
version=6.4.2
jobs="${ZELORAN_JOBS:-2}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zeloran"
host_cmake="/usr/lib/x86_64-linux-gnu/cmake"

# The recipe: only what the program uses. No Qt Svg (its Debian source cannot be fetched
# here; the art comes rasterised instead), no tablet events (Debian's source drops wintab),
# no Direct2D (an unused platform plugin) and so no experimental DirectWrite font database
# (Qt 6.4 builds that one only with Direct2D, yet links the platform plugin against it), no
# JPEG or GIF (the program's pictures are PNG and SVG). None of the widgets, dialogs and
# document formats the program never shows (graphics view, MDI, calendars, date edits, dock
# widgets, wizards, undo, the file, font and colour dialogs, PDF, ODF and Markdown, movies).
# Optimised for size rather than Qt's -O3: it compiles faster, and the windows are small.
options=(-release -optimize-size -shared -xplatform win32-g++ -nomake examples -nomake tests -no-pkg-config
         -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport
         -no-feature-dbus -no-feature-concurrent -no-feature-xml -no-opengl -no-feature-vulkan
         -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
         -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng -no-libjpeg -no-gif -qt-freetype -qt-doubleconversion
         -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
         -no-feature-dockwidget -no-feature-wizard -no-feature-undocommand -no-feature-undostack
         -no-feature-undogroup -no-feature-undoview -no-feature-fontcombobox -no-feature-colordialog
         -no-feature-fontdialog -no-feature-filedialog -no-feature-columnview -no-feature-dial
         -no-feature-lcdnumber -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
         -no-feature-textmarkdownwriter -no-feature-movie)
toolchain='set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)'
recipe_hash=$(printf '%s\n' "$version" "${options[@]}" "$toolchain" | sha256sum | cut -c1-12)
prefix="$cache/qt-windows-$version-$recipe_hash"
stamp="$prefix/.zeloran-built"

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
# One build at a time: a second caller waits for the first and then takes its result.
exec 9>"$cache/qt-windows.lock"
flock 9
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sources="$cache/debian-sources"
"$here/scripts/debian-source.sh" "$sources" qt6-base
src=$(find "$sources/src" -maxdepth 1 -type d -name "qt6-base-$version*" | head -1)
[ -n "$src" ] || { echo "windows-qt: no qt6-base-$version source in $sources/src" >&2; exit 1; }
fetched=$(date +%s)

work="$cache/qt-windows-build-$recipe_hash"
rm -rf "$work" "$prefix"
mkdir -p "$work"
printf '%s\n' "$toolchain" >"$work/toolchain.cmake"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the cache: a changed recipe builds in another folder and still finds
  # every unchanged compile in ccache.
  export CCACHE_BASEDIR="$cache"
fi
echo "windows-qt: configuring Qt $version for Windows in $work" >&2
(cd "$work" && "$src/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr -- \
   -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
   "${launcher[@]}") >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log" >&2; exit 1; }
configured=$(date +%s)
echo "windows-qt: building (about 1,000 steps; the log is $work/build.log)" >&2
cmake --build "$work" --parallel "$jobs" >"$work/build.log" 2>&1 ||
  { grep -B2 -A20 -m3 'FAILED' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2; exit 1; }
built=$(date +%s)
cmake --install "$work" >"$work/install.log" 2>&1 || { tail -20 "$work/install.log" >&2; exit 1; }
rm -rf "$work"
# Written last: a half-built prefix is never taken for a finished one.
echo "qt $version ${options[*]}" >"$stamp"
echo "windows-qt: Qt $version for Windows in $prefix: fetched in $((fetched - started)) s," \
     "configured in $((configured - fetched)) s, built in $((built - configured)) s," \
     "installed in $(($(date +%s) - built)) s" >&2
echo "$prefix"
