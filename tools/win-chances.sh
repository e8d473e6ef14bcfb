#!/usr/bin/env bash
# Measures the chance of winning of every listed built-in game with the solver (quorvane-solve:
# a search over the engine's own legal actions) on deals 1 to DEALS of each, and writes
# data/games/win-chances.txt ("CODE WINS DECIDED DEALS"), which the games file generator reads into
# each game's WinChanceWins / WinChanceGames / WinChanceClass.
#
#   tools/win-chances.sh [DEALS [CODE...]]
#
# DEALS defaults to 100; with codes only those games are measured. The games run niced,
# QV_SOLVE_JOBS at a time (default: every core); each deal gets QV_SOLVE_NODES nodes (default
# 20000) and QV_SOLVE_SECONDS seconds (default 10). The run can stop and resume: each game's
# report is kept in QV_SOLVE_RESULTS (default build/chances), CODE-DEALS.txt, and a game whose
# report is complete is not measured again. The table is written from every complete report; a
# game without one keeps its old line. QV_SOLVE_BUILD names the build tree whose quorvane-solve is
# used (default build/release, configured as a Release build without sanitizers and built here);
# QV_JOBS limits that build's parallel jobs (default 2).
#
# The cross-check with Freecell Solver over the games it knows: QV_FC_SOLVE=1 runs
# `quorvane-solve --fc-solve` instead, and the reports then end with both solvers' counts (the table
# is written all the same).
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-100}
shift || true
build=${QV_SOLVE_BUILD:-build/release}
if [ -z "${QV_SOLVE_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
  cmake --build "$build" -j "${QV_JOBS:-2}" --target quorvane-solve qv_generated >/dev/null
fi
solve="$(pwd)/$build/bin/quorvane-solve"
table=data/games/win-chances.txt
results=${QV_SOLVE_RESULTS:-build/chances}
mkdir -p "$results"

if [ $# -gt 0 ]; then
  codes="$*"
else
  # Every listed game: the codes of the sources that are not hidden.
  codes=$(for f in data/games/*.game; do
    grep -Eq '^hidden *= *(yes|1)' "$f" || sed -n 's/^code *= *\([0-9]*\).*/\1/p' "$f"
  done | sort -n)
fi

started=$(date +%s)
export solve deals results
export QV_SOLVE_NODES=${QV_SOLVE_NODES:-20000} QV_SOLVE_SECONDS=${QV_SOLVE_SECONDS:-10}
export QV_FC_SOLVE=${QV_FC_SOLVE:-0}
# One solver per game; a complete report (its summary line written) is kept, a partial one is
# measured again.
printf '%s\n' $codes | xargs -P "${QV_SOLVE_JOBS:-$(nproc)}" -I{} sh -c '
  report="$results/{}-$deals.txt"
  grep -q "^winnable [0-9]*, unwinnable" "$report" 2>/dev/null && exit 0
  check=""; [ "$QV_FC_SOLVE" = 1 ] && check=--fc-solve
  ASAN_OPTIONS=detect_leaks=0 nice -n 10 "$solve" $check --nodes "$QV_SOLVE_NODES" --seconds "$QV_SOLVE_SECONDS" \
    {} 1 "$deals" >"$report.part" 2>/dev/null || true
  mv "$report.part" "$report"
  echo "game {}: $(grep -m1 "^winnable" "$report" || echo "no summary")" >&2'

declare -A line
if [ -f "$table" ]; then
  while read -r code wins decided played; do
    if [[ "$code" =~ ^[0-9]+$ ]]; then line[$code]="$code $wins $decided $played"; fi
  done < "$table"
fi
for code in $codes; do
  summary=$(grep -m1 '^winnable [0-9]*, unwinnable' "$results/$code-$deals.txt" 2>/dev/null || true)
  [ -n "$summary" ] || continue
  wins=$(echo "$summary" | sed -n 's/^winnable \([0-9]*\),.*/\1/p')
  lost=$(echo "$summary" | sed -n 's/.*unwinnable \([0-9]*\),.*/\1/p')
  faults=$(echo "$summary" | sed -n 's/.*replay faults \([0-9]*\).*/\1/p')
  # A winning line that mouse play refuses is no win: the report says nothing true of the game.
  if [ "${faults:-0}" -gt 0 ]; then
    echo "win-chances: game $code: $faults winning lines refused by mouse play, its line is kept" >&2
    continue
  fi
  [ "$wins" -gt 0 ] || echo "win-chances: game $code: no winnable deal in $deals" >&2
  # A run that decided no deal says nothing of the game: its old line stays.
  if [ $((wins + lost)) -eq 0 ]; then
    echo "win-chances: game $code: no deal decided, its line is kept" >&2
    continue
  fi
  line[$code]="$code $wins $((wins + lost)) $deals"
done
{
  echo "# The chance of winning of each listed game: CODE WINS DECIDED DEALS over deals 1 to DEALS. Written"
  echo "# by tools/win-chances.sh from the solver's verdicts (quorvane-solve); do not edit by hand."
  for code in $(printf '%s\n' "${!line[@]}" | sort -n); do
    echo "${line[$code]}"
  done
} > "$table.tmp.$$"
# Each run its own temporary file: two runs at once must not write into one.
mv "$table.tmp.$$" "$table"
echo "win-chances: $table written in $(($(date +%s) - started)) s" >&2
