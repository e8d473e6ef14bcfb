#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build/fuzz and runs each one for
# QV_FUZZ_SECONDS seconds (default 20), QV_JOBS targets at a time. Each target starts from its
# seed corpus (fuzz/corpus/TARGET, never changed here) and keeps what it finds in
# build/fuzz/corpus/TARGET, so a later run goes on from there. A crash, a leak, an input slower
# than 10 s or one needing more than 2.5 GB fails the run; the input is left in
# build/fuzz/failures/TARGET/ (add it to fuzz/corpus/TARGET once the reader is mended).
#   tools/fuzz.sh                 every target
#   tools/fuzz.sh jpeg ini_file   the named targets
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${QV_FUZZ_SECONDS:-20}
jobs=${QV_JOBS:-$(nproc)}
out=build/fuzz
cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$jobs"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n 's/^set(QV_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/CMakeLists.txt | tr ' ' '\n')
fi
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local target=$1
  rm -rf "$out/failures/$target"
  mkdir -p "$out/corpus/$target" "$out/failures/$target"
  local status=0
  "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$out/failures/$target/" "$out/corpus/$target" "fuzz/corpus/$target" \
    >"$out/$target.log" 2>&1 || status=$?
  echo "$status" >"$out/$target.status"
}

for target in "${targets[@]}"; do
  [ -x "$out/fuzz_$target" ] || { echo "fuzz: no target $target"; exit 2; }
done
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=()
for target in "${targets[@]}"; do
  log="$out/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$(cat "$out/$target.status")" != 0 ] || [ -n "$(ls -A "$out/failures/$target")" ]; then
    failed+=("$target")
    echo "fuzz: $target FAILED after ${runs:-?} runs; input in $out/failures/$target/, log $log:"
    tail -40 "$log"
  else
    echo "fuzz: $target clean, $runs runs in $seconds s"
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]}"; exit 1; }
