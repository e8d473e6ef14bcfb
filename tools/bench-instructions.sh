#!/usr/bin/env bash
# Instruction counts of quorvane-bench's figures under callgrind: figures to compare before and
# after a change on a loaded machine, where processor times are noisy and instruction counts are
# not. Builds build/bench as tools/bench.sh does, runs quorvane-bench under callgrind (its deals,
# drag and drawing on a clock that moves only when slept on, see bench_tool.cpp; the idle figures on
# the system's clock) and prints each stretch's instructions: the deal and spider-deal lines are
# per deal, idle and idle-later per second.
#
#   tools/bench-instructions.sh [DEALS]
#
# QV_BENCH_SCREENS (one size, default 1280x1024) is the X server's screen, QV_BENCH_BIN another
# tree's bin folder, QV_BENCH_KEEP a folder to keep the callgrind files in (for callgrind_annotate).
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-3}
screen=${QV_BENCH_SCREENS:-1280x1024}
bin=${QV_BENCH_BIN:-build/bench/bin}
if [ -z "${QV_BENCH_BIN:-}" ]; then
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
    cmake --build build/bench -j "${QV_JOBS:-3}" --target quorvane-bench qv_generated >/dev/null
fi
out=${QV_BENCH_KEEP:-$(mktemp -d)}
mkdir -p "$out"
rm -f "$out"/callgrind.out.*
QV_BENCH_CLOCK=jumping QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24" \
    valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out.%p" "$bin/quorvane-bench" "$deals" 0 \
    >"$out/bench.txt" 2>"$out/valgrind.txt"
echo "screen $screen, $deals deals (instructions; idle lines per second)"
# The bench's own dumps, in order (callgrind.out.PID.N), then what ran after the last (callgrind.out.PID);
# the files of other processes (a child the bench forks) are left out.
main=$(ls "$out"/callgrind.out.*.1 | head -1)
main=${main%.1}
for file in $(ls "$main".* | sort -V) "$main"; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    [ -n "$name" ] || name=$(sed -n 's/^desc: Trigger: //p' "$file")
    total=$(sed -n 's/^totals: //p;s/^summary: //p' "$file" | head -1 | awk '{print $1}')
    case "$name" in
        deal | spider-deal) total=$((total / deals)) ;;
        idle) total=$((total / 3)) ;;
        idle-later) total=$((total / 5)) ;;
    esac
    printf '%-14s %'"'"'16d\n' "$name" "$total"
done
[ -n "${QV_BENCH_KEEP:-}" ] || rm -rf "$out"
