#!/usr/bin/env bash
# Sets up, builds and runs Zeloran. With no arguments it reads commands, one a line, from
# standard input; each is written into a new document, as if copied in the word processor.
# Only the program and the verse database are built, and the set-up and build progress goes
# to standard error: standard output holds only what the program prints.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" >&2
"$here/scripts/build.sh" zeloran-cli verse_db >&2
exec "$here/build/zeloran-cli" "$@"
