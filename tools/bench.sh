#!/usr/bin/env bash
# The program's speed figures in one command: builds an optimised tree (build/bench, no
# sanitizers) and prints what quorvane-bench measures on the offscreen platform with the real
# clock (start-up, deals, a drag, drawing the table, the idle table, memory over many deals), then
# how many deals a second quorvane-deal makes in its batch form, then the Google Benchmark of the
# move finder's hints on fixed positions of Klondike, FreeCell and Spider (quorvane-hintbench).
#
#   tools/bench.sh [DEALS [MEMORY_DEALS [BATCH]]]
#
# QV_JOBS limits the build's parallel jobs (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-5}
memory_deals=${2:-200}
batch=${3:-20000}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
cmake --build build/bench -j "${QV_JOBS:-3}" --target quorvane-bench quorvane-deal quorvane-hintbench qv_generated >/dev/null
bin=build/bench/bin
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/quorvane-bench" "$deals" "$memory_deals"
start=$(date +%s%N)
"$bin/quorvane-deal" "$bin/GAMES.DAT" 1 "1-$batch" >/dev/null
end=$(date +%s%N)
elapsed_ms=$(((end - start) / 1000000))
echo "deal-batch $batch deals in $elapsed_ms ms: $((batch * 1000 / (elapsed_ms > 0 ? elapsed_ms : 1))) deals a second"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/quorvane-hintbench"
