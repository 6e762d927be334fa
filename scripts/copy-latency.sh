#!/bin/sh
# Copy -> verse in the document over 20 copies (p50, p95), with the office's own floor for the
# same verses, and the time from start to the toolbar on screen with an office running: the
# desktop program on a visible Writer under a private X server, on Writer's GTK 3 interface and
# on its plain X11 one, and in a GNOME Shell session on Wayland (when gnome-shell is installed;
# run as root, the session and its clients run as the user zeloran-gnome-test), all started and
# ended by the measuring program.
set -e
cd "$(dirname "$0")/.."
cmake --build build -j2 --target zeloran-copy-latency >&2
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for plugin in gtk3 gen; do
  ZELORAN_ALLOW_ROOT=1 ZELORAN_TEST_VCLPLUGIN=$plugin build/zeloran-copy-latency "${1:-20}"
done
if [ -x /usr/bin/gnome-shell ]; then
  ZELORAN_ALLOW_ROOT=1 build/zeloran-copy-latency --gnome "${1:-20}"
fi
