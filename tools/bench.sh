#!/usr/bin/env bash
# The program's speed figures in one command: builds an optimised tree (build/bench, no
# sanitizers) and prints what quorvane-bench measures with the real clock (start-up, deals of
# Klondike and Spider, a drag, drawing the table, the idle table, memory over many deals), then
# how many deals a second quorvane-deal makes in its batch form, then the Google Benchmark of the
# move finder's hints on fixed positions of Klondike, FreeCell and Spider (quorvane-hintbench).
#
#   tools/bench.sh [DEALS [MEMORY_DEALS [BATCH]]]
#
# QV_JOBS limits the build's parallel jobs (default 3). QV_BENCH_SCREENS, a list of screen sizes
# such as "1280x1024 1920x1200", runs quorvane-bench on an X server of each size (xvfb-run, the
# xcb platform, the window maximised as at a first start) instead of the offscreen platform.
# QV_BENCH_BIN measures the programs of another tree's bin folder (built before, not rebuilt).
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-5}
memory_deals=${2:-200}
batch=${3:-20000}
bin=${QV_BENCH_BIN:-build/bench/bin}
if [ -z "${QV_BENCH_BIN:-}" ]; then
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
    cmake --build build/bench -j "${QV_JOBS:-3}" --target quorvane-bench quorvane-deal quorvane-hintbench qv_generated >/dev/null
fi
if [ -n "${QV_BENCH_SCREENS:-}" ]; then
    for screen in $QV_BENCH_SCREENS; do
        echo "screen $screen"
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24" "$bin/quorvane-bench" "$deals" "$memory_deals"
    done
else
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/quorvane-bench" "$deals" "$memory_deals"
fi
start=$(date +%s%N)
"$bin/quorvane-deal" "$bin/GAMES.DAT" 1 "1-$batch" >/dev/null
end=$(date +%s%N)
elapsed_ms=$(((end - start) / 1000000))
cpu=$( { /usr/bin/time -f "%U %S" "$bin/quorvane-deal" "$bin/GAMES.DAT" 1 "1-$batch" >/dev/null; } 2>&1 | awk '{printf "%d", ($1 + $2) * 1000}')
echo "deal-batch $batch deals in $elapsed_ms ms wall, $cpu ms cpu: $((batch * 1000 / (elapsed_ms > 0 ? elapsed_ms : 1))) deals a second"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/quorvane-hintbench"
