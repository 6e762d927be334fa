#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there. The build uses clang, so that the tree keeps
# building with clang as well as with GCC (build/). The benchmarks are left out: they time,
# they do not check.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/build-asan"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$(dirname "$here")"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1, as the sanitizers' own advice has it: the reports stay exact and the build is quicker.
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DZELORAN_BENCHMARKS=OFF >/dev/null
# Only the test programs run below, with what they need (the program, the command line, the tools
# their tests start): not the end-to-end suites left out below, nor the installed package's check
# (scripts/package.sh runs that one).
mapfile -t targets < <(ninja -C "$out" -t targets all | sed -n 's/^\(zeloran-tests-[a-z0-9-]*\): .*/\1/p' |
                       grep -vE '^zeloran-tests-(desktop|gnome|package)$' | sort -u)
((${#targets[@]})) || { echo "sanitize: no test programs to build" >&2; exit 1; }
cmake --build "$out" -j "$(nproc)" $(printf -- '--target %s ' "${targets[@]}")

# The first fault ends the test with a report; leaks are faults too.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
# The office's UNO runtime keeps what it allocates until the process ends (its suppressions).
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-office.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
command -v llvm-symbolizer-14 >/dev/null 2>&1 && export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"
cd "$out"
# The desktop and GNOME end-to-end tests are left to the plain run: they time copies in a live
# office, and the instrumented program beside an instrumented office test misses its waits on two
# cores. Under GNOME the instrumented program also stops at start-up inside the system's
# libxkbcommon-x11 (AddressSanitizer reports a read past a heap buffer in its strndup),
# before any of our code runs. The engine they drive is covered here by every other test.
ctest --output-on-failure -j "$(nproc)" -E '^zeloran-tests-(desktop|gnome)'
