#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" test
"$here/scripts/build.sh"
cd "$here/build"
# --no-tests=error: a build without Google Test has no tests, and that is a failure here.
ctest --output-on-failure --no-tests=error -j "$(nproc)"
