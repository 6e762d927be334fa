#!/usr/bin/env bash
# Sets up, builds and runs Zeloran. With no arguments, on a desktop (a display), it starts the
# desktop program over the writer's LibreOffice Writer. With arguments, or with commands
# piped in one a line, it runs the headless command line: each command is written into a new
# document, as if copied in the word processor.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
if [ $# -eq 0 ] && [ -t 0 ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$here/build/zeloran"
  fi
  echo "No display here, so no desktop program. The headless command line writes commands into a new document:" >&2
  echo "  ./run.sh البقرة:255 --json      (./run.sh --help lists its options)" >&2
  exit 2
fi
exec "$here/build/zeloran-cli" "$@"
