#!/usr/bin/env bash
# The Windows build, checked on Linux: cross-compiles the engine, the Windows services, Word
# over COM, the command line zeloran-cli.exe and the engine's tests with mingw-w64 into
# build-windows/ (and the desktop program zeloran.exe when CMAKE_PREFIX_PATH names a Qt for
# Windows; else its Windows start-up gets a syntax check), then runs every test program under
# wine in a wine prefix of its own.
# Needs the Linux build's verse database (build/data), which it builds when missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/build-windows"
deps="$out/deps"
jobs=2
started=$(date +%s)
mkdir -p "$deps"
"$here/scripts/setup.sh" test

# SQLite and libzip from Debian's own sources, fetched once into the build folder (no MinGW
# builds of them are packaged).
fetch_sources() { "$here/scripts/debian-source.sh" "$deps/apt" sqlite3 libzip; }

build_sqlite() {
  [ -f "$deps/sqlite/sqlite3.c" ] && return
  local src
  src=$(find "$deps/apt/src" -maxdepth 1 -type d -name 'sqlite3-*' | head -1)
  echo "windows: generating sqlite3.c" >&2
  local work="$deps/sqlite-work"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && "$src/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  mkdir -p "$deps/sqlite"
  cp "$work/sqlite3.c" "$work/sqlite3.h" "$deps/sqlite/"
  rm -rf "$work"
}

build_libzip() {
  [ -f "$deps/libzip/lib/libzip.a" ] && return
  local src
  src=$(find "$deps/apt/src" -maxdepth 1 -type d -name 'libzip-*' | head -1)
  echo "windows: building libzip" >&2
  cmake -S "$src" -B "$deps/libzip-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$deps/libzip" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF >/dev/null
  cmake --build "$deps/libzip-build" -j"$jobs" >/dev/null
  cmake --install "$deps/libzip-build" >/dev/null
  rm -rf "$deps/libzip-build"
}

fetch_sources
build_sqlite
build_libzip

verse_db="$here/build/data/MizanorTextAndHand.db"
[ -f "$verse_db" ] || "$here/scripts/build.sh" verse_db

launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$(dirname "$here")"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# The desktop program zeloran.exe needs a Qt 6 for Windows: ZELORAN_QT_WINDOWS names one (a
# MinGW 64-bit kit, README), or "build" has scripts/windows-qt.sh make the project's own
# (once; cached outside the checkout). Its moc and rcc are this machine's, of the same version.
qt_windows=()
qt_prefix="${ZELORAN_QT_WINDOWS:-}"
[ "$qt_prefix" = build ] && qt_prefix=$("$here/scripts/windows-qt.sh")
if [ -n "$qt_prefix" ]; then
  qt_windows=(-DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH=/usr
              -DQT_HOST_PATH_CMAKE_DIR="$(pkg-config --variable=libdir Qt6Core)/cmake")
  # The program's icon, and for a Qt without Qt SVG (the project's own) the art as pictures:
  # both drawn here with this machine's Qt SVG.
  "$here/scripts/build.sh" zeloran-artwork >/dev/null
  "$here/build/zeloran-artwork" --icon "$out/zeloran.ico" "$here/package/zeloran.svg"
  qt_windows+=(-DZELORAN_PROGRAM_ICON="$out/zeloran.ico")
  if [ ! -d "$qt_prefix/lib/cmake/Qt6Svg" ]; then
    rm -rf "$out/artwork-pictures"
    "$here/build/zeloran-artwork" "$out/artwork-pictures" "$here"/windows/artwork/*.svg >&2
    qt_windows+=(-DZELORAN_ARTWORK_PICTURES="$out/artwork-pictures")
  fi
fi
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${qt_windows[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" \
  -DZELORAN_WINDOWS_DEPS="$deps" -DZELORAN_VERSE_DB="$verse_db" >/dev/null
cmake --build "$out" -j"$jobs"
built=$(date +%s)
echo "windows: built in $((built - started)) s" >&2

# Without a Qt for Windows the desktop program zeloran.exe is not built (cmake/windows.cmake).
# Its Windows start-up (desktop/) is then at least checked with this compiler for syntax and
# types against this machine's Qt 6 headers: a check, not a build (nothing is linked or run,
# and the headers are Linux's Qt, not a Windows one).
if [ ! -f "$out/zeloran.exe" ]; then
  qt="$(pkg-config --variable=includedir Qt6Core)"
  check=(x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Wno-unused-parameter -Werror
         -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I"$here")
  # The program's version, as the build gives it to the desktop program.
  IFS=. read -r major minor patch < <(sed -n 's/^project(Zeloran VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
  check+=(-DZELORAN_VERSION_MAJOR="$major" -DZELORAN_VERSION_MINOR="$minor" -DZELORAN_VERSION_PATCH="$patch")
  for module in "" QtCore QtGui QtWidgets QtSvg; do check+=(-isystem "$qt/$module"); done
  printf '%s\n' "$here"/desktop/{main,StartUp,FontSteps,WindowsServices}.cpp |
    xargs -P "$jobs" -I{} "${check[@]}" {}
  echo "windows: zeloran.exe not built (no Qt for Windows); desktop/ passed a syntax check against Qt's headers in $(($(date +%s) - built)) s" >&2
fi

# With the desktop program: its folder and its installer (scripts/windows-installer.sh).
setup=""
if [ -f "$out/zeloran.exe" ]; then
  version=$(sed -n 's/^project(Zeloran VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
  setup=$("$here/scripts/windows-installer.sh" "$out" "$qt_prefix" "$version")
  echo "windows: $(basename "$setup"), $(du -h "$setup" | cut -f1), of a program folder of $(du -sh "$out/Zeloran" | cut -f1)" >&2
fi

[ "${1:-}" = "--build-only" ] && exit 0

# Each test program under wine, 64-bit, in a prefix of its own that is ended at the end (by
# its own wineserver, so another user's wine is left alone).
export WINEPREFIX
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/zeloran-wine.XXXXXX")"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Windows need a display: a private X server, ended by its own process id.
xvfb_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$WINEPREFIX.display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$WINEPREFIX.display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WINEPREFIX.display")"
rm -f "$WINEPREFIX.display"
wine wineboot --init >/dev/null 2>&1 || true
wineserver -w

failed=()
cd "$out"
for test in zeloran-tests-*.exe; do
  echo "windows: $test" >&2
  if ! wine "./$test" --gtest_brief=1; then
    failed+=("$test")
  fi
  wineserver -w
done
# The command line as a writer would run it: a verse into a new document saved as .docx, and
# --word without a running Word must say that Word is not running (exit status 1).
scratch="$WINEPREFIX/cli"
mkdir -p "$scratch/settings"
cli=(wine ./zeloran-cli.exe --db "Z:$verse_db" --settings-dir "Z:$scratch/settings")
if "${cli[@]}" --out "Z:$scratch/verse.docx" البقرة:255 >"$scratch/out.txt" 2>&1 &&
   unzip -p "$scratch/verse.docx" word/footnotes.xml | grep -q 'سورة البقرة:255'; then
  echo "windows: zeloran-cli.exe wrote البقرة:255 with its footnote" >&2
else
  cat "$scratch/out.txt" >&2
  failed+=("zeloran-cli.exe --out")
fi
wineserver -w
status=0
"${cli[@]}" --word البقرة:255 >"$scratch/word.txt" 2>&1 || status=$?
if [ "$status" -eq 1 ] && grep -q "Word is not running" "$scratch/word.txt"; then
  echo "windows: zeloran-cli.exe --word: $(cat "$scratch/word.txt")" >&2
else
  echo "windows: zeloran-cli.exe --word gave status $status: $(cat "$scratch/word.txt")" >&2
  failed+=("zeloran-cli.exe --word")
fi
wineserver -w
# The command line's --word against the stand-in Word (a COM server of our own registered in
# this prefix as Word.Application), read back and compared with the memory document.
if ! "$here/scripts/windows-stand-in-check.sh" "$out" "$verse_db"; then
  failed+=("zeloran-cli.exe --word into the stand-in Word")
fi
wineserver -w
# The installer as a writer runs it: a silent install, the program started, a silent uninstall.
if [ -n "$setup" ]; then
  "$here/scripts/windows-install-check.sh" "$setup" "$out/screenshots" "$out" "$verse_db" || failed+=("the installer under wine")
  wineserver -w
fi
echo "windows: built and tested in $(($(date +%s) - started)) s" >&2
if ((${#failed[@]})); then
  echo "windows: FAILED: ${failed[*]}" >&2
  exit 1
fi
