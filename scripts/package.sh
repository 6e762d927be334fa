#!/usr/bin/env bash
# The Debian package, built and checked as a writer would get it:
#   1. builds build/zeloran_<version>_amd64.deb (CPack) and checks it with lintian (no errors);
#   2. installs it with apt, which brings its dependencies;
#   3. runs the installed program from its menu entry over a visible Writer (GTK 3) under a
#      private X server, as a user who is not root, until a copied command is a verse in the
#      document (build/zeloran-tests-package); screenshots in build/screenshots/;
#      ZELORAN_TEST_VCLPLUGIN=gen runs Writer on plain X11 instead;
#   4. removes it with apt and checks that every file it installed is gone while the writer's
#      settings folder stays.
# A machine that already has the package installed is left alone: the script stops.
# Only apt runs through sudo (when not root).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# One check at a time on a machine (two checkouts side by side): the second waits for the first
# to have removed what it installed.
exec 8>"${TMPDIR:-/tmp}/zeloran-package-check.lock"
flock 8
if dpkg-query -W -f='${Status}' zeloran 2>/dev/null | grep -q 'install ok installed'; then
  echo "package: zeloran is installed on this machine already; remove it first (the check removes what it installs)" >&2
  exit 1
fi

"$here/scripts/build.sh" zeloran zeloran-cli zeloran-book verse_db book_templates package_docs zeloran-tests-package >&2
cd "$here/build"
rm -f zeloran_*.deb
cpack -G DEB >/dev/null
deb="$(ls zeloran_*_amd64.deb)"
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)" >&2
dpkg-deb -c "$deb" >"$here/build/package-contents.txt"

# lintian as a user who is not root when it can (it warns about running as root).
lint=(lintian --fail-on error --display-info "$deb")
if [ "$(id -u)" -eq 0 ]; then
  lint=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp "${lint[@]}")
  chmod o+r "$deb"
fi
echo "package: lintian" >&2
"${lint[@]}" | tee "$here/build/package-lintian.txt" >&2
# The menu entry and the AppStream metadata against their own validators.
desktop-file-validate "$here/package/zeloran.desktop"
appstreamcli validate --no-net --pedantic "$here/build/package/com.zeloran.Zeloran.metainfo.xml" >&2

work="$(mktemp -d /tmp/zeloran-package-XXXXXX)"
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zeloran >&2 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# --no-remove: the package's dependencies never take a writer's installed software away.
cp "$deb" "$work/"
chmod 755 "$work"
chmod 644 "$work/$deb"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-remove "$work/$deb" >&2
installed=1
dpkg-query -L zeloran | sort >"$work/files"

# The end-to-end check as a writer: a user who is not root, with a HOME of its own.
user_home="$work/home"
mkdir -p "$user_home" "$here/build/screenshots"
cp "$here/build/zeloran-tests-package" "$work/"
as_writer=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$user_home"
  chmod 777 "$here/build/screenshots"
  as_writer=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
echo "package: the installed program from its menu entry (Writer on ${ZELORAN_TEST_VCLPLUGIN:-GTK 3}, a private X server)" >&2
"${as_writer[@]}" env HOME="$user_home" ZELORAN_SCREENSHOTS="$here/build/screenshots" \
  ZELORAN_TEST_VCLPLUGIN="${ZELORAN_TEST_VCLPLUGIN:-}" \
  "$work/zeloran-tests-package"
settings="$user_home/Documents/زيلوران الثاني"

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zeloran >&2
installed=0
left=()
while read -r f; do
  [ -e "$f" ] || continue
  # A folder another package owns (/usr/bin, /usr/share/applications) stays; anything else is left over.
  if [ -d "$f" ] && dpkg-query -S "$f" >/dev/null 2>&1; then continue; fi
  left+=("$f")
done <"$work/files"
for own in /usr/share/zeloran /usr/share/doc/zeloran; do [ -e "$own" ] && left+=("$own"); done
if ((${#left[@]})); then
  echo "package: apt remove left ${left[*]}" >&2
  exit 1
fi
if [ ! -f "$settings/OpFile.c" ]; then
  echo "package: the writer's settings folder did not stay: $settings" >&2
  exit 1
fi
echo "package: built, lintian clean of errors, installed, a verse written from the menu entry, removed with nothing left but the settings folder" >&2
