#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for a fixed time, starting from its seeds in fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds each; tick settings search docx)
# A crash, a leak, a failed check or one input slower than a second fails the run; the input
# is kept as build-fuzz/findings/<target>-<kind>-<hash> to replay with
#   build-fuzz/zeloran-fuzz-<target> build-fuzz/findings/<file>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/build-fuzz"
seconds="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
((${#targets[@]})) || targets=(tick settings search docx)

launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$(dirname "$here")"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DZELORAN_FUZZ=ON >/dev/null
cmake --build "$out" -j "$(nproc)" --target $(printf 'zeloran-fuzz-%s ' "${targets[@]}")

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
command -v llvm-symbolizer-14 >/dev/null 2>&1 && export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"

mkdir -p "$out/findings" "$out/logs"
failed=()
summary=()
for target in "${targets[@]}"; do
  case "$target" in
    tick) max_len=512 ;;      # a few copied commands
    search) max_len=1024 ;;
    *) max_len=4096 ;;        # a settings file, a typed page
  esac
  # New inputs go to a corpus of this build; the seeds in the repository stay as they are.
  work="$out/corpus/$target"
  mkdir -p "$work"
  dict=()
  [ -f "$here/fuzz/$target.dict" ] && dict=(-dict="$here/fuzz/$target.dict")
  log="$out/logs/$target.log"
  echo "fuzz: $target for ${seconds}s" >&2
  status=0
  "$out/zeloran-fuzz-$target" "$work" "$here/fuzz/corpus/$target" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=1 -max_len="$max_len" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$target-" >"$log" 2>&1 || status=$?
  # The last status line: coverage (cov, ft), corpus and executions per second.
  last="$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  summary+=("$(printf '%-9s %s  (average exec/s %s)' "$target" "${last:-no status line}" "${rate:-?}")")
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "fuzz: $target FAILED (exit $status); the end of $log:" >&2
    tail -n 60 "$log" >&2
  fi
done
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
