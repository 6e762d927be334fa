#!/bin/sh
# Copy -> verse in the document over 20 copies (p50, p95), and the time from start to the
# toolbar on screen with an office running: the desktop program on a visible Writer under a
# private X server, all started and ended by the measuring program.
set -e
cd "$(dirname "$0")/.."
cmake --build build -j2 --target zeloran-copy-latency >&2
exec env ZELORAN_ALLOW_ROOT=1 build/zeloran-copy-latency "${1:-20}"
