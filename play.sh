#!/usr/bin/env bash
# Installs what playing needs, builds the game and starts it. QV_JOBS limits the parallel build
# jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh play
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
cmake --build build/release --target quorvane -j "${QV_JOBS:-$(nproc)}"
exec build/release/bin/quorvane "$@"
