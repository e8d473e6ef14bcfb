#!/usr/bin/env bash
# Measures the chance of winning of every listed built-in game with the solver (quorvane-solve:
# a search over the engine's own legal actions) on the first DEALS deals of a deal list, and writes
# data/games/win-chances.txt ("CODE WINS DECIDED DEALS list=LIST budget=NODES/SECONDS"), which the
# games file generator reads into each game's WinChanceWins / WinChanceGames / WinChanceClass.
#
#   tools/win-chances.sh [DEALS [CODE...]]
#
# DEALS defaults to 100; with codes only those games are measured. The deals are those of the list
# QV_SOLVE_LIST (default drawn1: the game numbers a player's new game draws, from a fixed seed, the
# same for every game; tools/solve/deal_list.h), so a run can be repeated. The games run niced,
# QV_SOLVE_JOBS at a time (default: every core); each deal gets QV_SOLVE_NODES nodes (default
# 20000) and QV_SOLVE_SECONDS seconds (default 10). The run can stop and resume: each game's
# report is kept in QV_SOLVE_RESULTS (default build/chances), CODE-DEALS-KEY.txt, and a game whose
# report is complete is not measured again. KEY is a digest of the solver, the list, the budget and the
# game's own data file and those of the games it is based on: a game changed since its report, or
# a rebuilt solver, is measured again. The table is written from every complete report; a game
# without one keeps its old line. Runs at once may share the results folder and the table: each
# report and the table's rewrite are taken under a lock. QV_SOLVE_BUILD names the build tree whose quorvane-solve is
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
export QV_FC_SOLVE=${QV_FC_SOLVE:-0} QV_SOLVE_LIST=${QV_SOLVE_LIST:-drawn1}

# Each game's data file and the code it is based on, to key its report on what it measured.
declare -A file_of base_of key_of
while read -r file code base; do
  file_of[$code]=$file
  base_of[$code]=$base
done < <(awk 'FNR == 1 && NR > 1 { print file, code, base }
              FNR == 1 { file = FILENAME; code = ""; base = "" }
              /^code *=/ { code = $3 } /^base *=/ { base = $3 }
              END { if (NR > 0) print file, code, base }' data/games/*.game)
solver_key=$( { sha1sum < "$solve"; echo "$QV_SOLVE_LIST $QV_SOLVE_NODES $QV_SOLVE_SECONDS $QV_FC_SOLVE"; } | sha1sum)
for code in $codes; do
  files=() c=$code
  while [ -n "$c" ] && [ -n "${file_of[$c]:-}" ] && [ ${#files[@]} -lt 8 ]; do
    files+=("${file_of[$c]}")
    c=${base_of[$c]:-}
  done
  key_of[$code]=$( { echo "$solver_key"; cat "${files[@]}" /dev/null; } | sha1sum | cut -c1-12)
done
report_of() { echo "$results/$1-$deals-${key_of[$1]}.txt"; }

# One solver per game; a complete report (its summary line written) is kept, a partial one is
# measured again.
for code in $codes; do echo "$code $(report_of "$code")"; done |
  xargs -P "${QV_SOLVE_JOBS:-$(nproc)}" -L 1 sh -c '
  code=$1 report=$2
  exec 8>"$report.lock"
  flock 8
  grep -q "^winnable [0-9]*, unwinnable" "$report" 2>/dev/null && exit 0
  check=""; [ "$QV_FC_SOLVE" = 1 ] && check=--fc-solve
  ASAN_OPTIONS=detect_leaks=0 nice -n 10 "$solve" $check --list "$QV_SOLVE_LIST" \
    --nodes "$QV_SOLVE_NODES" --seconds "$QV_SOLVE_SECONDS" \
    "$code" 1 "$deals" >"$report.part" 2>/dev/null || true
  mv "$report.part" "$report"
  echo "game $code: $(grep -m1 "^winnable" "$report" || echo "no summary")" >&2' _

# The table is read, merged and replaced by one run at a time.
exec 9<data/games
flock 9

declare -A line
if [ -f "$table" ]; then
  # A kept line keeps what it says of its list and budget.
  while read -r code rest; do
    if [[ "$code" =~ ^[0-9]+$ ]]; then line[$code]="$code $rest"; fi
  done < "$table"
fi
for code in $codes; do
  summary=$(grep -m1 '^winnable [0-9]*, unwinnable' "$(report_of "$code")" 2>/dev/null || true)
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
  line[$code]="$code $wins $((wins + lost)) $deals list=$QV_SOLVE_LIST budget=$QV_SOLVE_NODES/${QV_SOLVE_SECONDS}s"
done
{
  echo "# The chance of winning of each listed game: CODE WINS DECIDED DEALS over the first DEALS deals of a"
  echo "# deal list; a line the solver measured names its list and its budget (nodes/seconds a deal). A line"
  echo "# without them was measured on game numbers 1 to DEALS. Written by tools/win-chances.sh from the"
  echo "# solver's verdicts (quorvane-solve); do not edit by hand."
  for code in $(printf '%s\n' "${!line[@]}" | sort -n); do
    echo "${line[$code]}"
  done
} > "$table.tmp.$$"
# Each run its own temporary file: two runs at once must not write into one.
mv "$table.tmp.$$" "$table"
echo "win-chances: $table written in $(($(date +%s) - started)) s" >&2
