#!/usr/bin/env bash
# Sets up, builds and runs Zeloran. With no arguments, on a desktop (a display), it starts the
# desktop program over the writer's LibreOffice Writer. With arguments, or with commands piped in
# one a line, it runs the headless command line: each command is written into a new document, as
# if copied in the word processor. Only what runs is built, and the set-up and build progress goes
# to standard error: standard output holds only what the program prints.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ]; then
  # Built as root, the clone's build folder and the writer's settings would belong to root.
  echo "Run ./run.sh as yourself, without sudo: it asks for sudo itself, only to install packages with apt." >&2
  exit 1
fi
"$here/scripts/setup.sh" run >&2
if [ $# -eq 0 ] && [ -t 0 ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$here/scripts/build.sh" zeloran verse_db >&2
    exec "$here/build/zeloran"
  fi
  echo "No display here, so no desktop program. The headless command line writes commands into a new document:" >&2
  echo "  ./run.sh البقرة:255 --json      (./run.sh --help lists its options)" >&2
  exit 2
fi
"$here/scripts/build.sh" zeloran-cli verse_db >&2
exec "$here/build/zeloran-cli" "$@"
