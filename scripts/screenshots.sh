#!/usr/bin/env bash
# Screenshots of the desktop program at work, taken by its end-to-end tests under their private
# X server with a window manager and a visible Writer: the toolbar over Writer after a copied
# verse, the results window with the preview of a row, the toolbar's single-verse panel, and
# the message box when the office goes away. Images go to build/screenshots/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh" zeloran zeloran-tests-desktop >&2
out="$here/build/screenshots"
rm -rf "$out"
ZELORAN_SCREENSHOTS="$out" CI=true "$here/build/zeloran-tests-desktop"
echo "screenshots in $out"
