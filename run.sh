#!/usr/bin/env bash
# Sets up, builds and runs Zeloran. With no arguments it reads commands, one a line, from
# standard input; each is written into a new document, as if copied in the word processor.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
exec "$here/build/zeloran-cli" "$@"
