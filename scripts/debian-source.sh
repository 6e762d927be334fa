#!/usr/bin/env bash
# debian-source.sh DIR PACKAGE...: Debian 12's own source of each package, unpacked (with
# Debian's patches) into DIR/src, fetched once (DIR/.fetched-PACKAGE). A private apt state in
# DIR: the machine's apt sources and lists stay untouched.
set -euo pipefail
apt="$1"
shift
wanted=()
for package in "$@"; do
  [ -f "$apt/.fetched-$package" ] || wanted+=("$package")
done
((${#wanted[@]})) || exit 0
mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/src"
cat >"$apt/parts/debian-src.sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/parts"
      -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
      -o APT::Sandbox::User=root)
echo "debian-source: fetching the sources of ${wanted[*]}" >&2
apt-get "${opts[@]}" update -qq >&2
(cd "$apt/src" && apt-get "${opts[@]}" source -qq "${wanted[@]}" >&2)
for package in "${wanted[@]}"; do touch "$apt/.fetched-$package"; done
