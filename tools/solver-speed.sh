#!/usr/bin/env bash
# Positions a second of the two searches of quorvane-solve, side by side in one run on the same
# deals: the search over the engine's legal actions (--legal-actions) and the search over the game's
# own moves. A benchmark, never a test.
#
#   tools/solver-speed.sh [CODE [DEALS [LIST]]]
#
# CODE defaults to 3 (FreeCell), DEALS to 10, LIST to drawn1. Each deal gets QV_SOLVE_NODES positions
# (default 20000) and QV_SOLVE_SECONDS seconds (default 10) in each search. QV_SOLVE_BUILD names
# the build tree (default build/release, which should be a Release build).
set -euo pipefail
cd "$(dirname "$0")/.."
code=${1:-3} deals=${2:-10} list=${3:-drawn1}
solve="${QV_SOLVE_BUILD:-build/release}/bin/quorvane-solve"
budget=(--nodes "${QV_SOLVE_NODES:-20000}" --seconds "${QV_SOLVE_SECONDS:-10}")
for search in --legal-actions ""; do
  summary=$(nice -n 10 "$solve" $search --list "$list" "${budget[@]}" "$code" 1 "$deals" 2>/dev/null || true)
  positions=$(echo "$summary" | sed -n 's/.* \([0-9]*\) a second.*/\1/p')
  echo "${search:---own-moves}: $positions positions a second; $(echo "$summary" | grep '^winnable')"
done
