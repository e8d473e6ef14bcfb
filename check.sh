#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test headless, then fuzzes every reader of outside data for QV_FUZZ_SECONDS seconds
# each (default 20; 0 skips the fuzzing) with tools/fuzz.sh. QV_JOBS limits the parallel build and
# test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh play test
jobs=${QV_JOBS:-$(nproc)}
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS=ON >/dev/null
cmake --build build/check -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/check
ctest --output-on-failure -j "$jobs" --timeout 1800
cd ../..
if [ "${QV_FUZZ_SECONDS:-20}" != 0 ]; then
  QV_JOBS=$jobs tools/fuzz.sh
fi
