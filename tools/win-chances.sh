#!/usr/bin/env bash
# Measures the chance of winning of every listed built-in game by letting the game demo play
# deals 1 to DEALS of each (quorvane-demo, deterministic: the same deals and moves every run) and
# writes data/games/win-chances.txt, which the games file generator reads into each game's
# WinChanceWins / WinChanceGames (shown by the open-a-game dialog).
#
#   tools/win-chances.sh [DEALS [CODE...]]
#
# DEALS defaults to 50; with codes only those games are measured again and the other lines of the
# file are kept. A game in which the demo makes no move gets no line (its chance stays unset).
# The demos run niced, QV_DEMO_JOBS games at a time (default 1), each for at most
# QV_DEMO_SECONDS of wall time (default 900); a game that fails keeps its old line. QV_DEMO_BUILD
# names the build tree whose quorvane-demo is used (default build/release, configured as a Release
# build without sanitizers and built here); QV_JOBS limits that build's parallel jobs (default 2).
# QV_DEMO_REPORTS names a folder that keeps each game's whole demo report (CODE.txt), with its
# legality counts, for reading after the run.
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-50}
shift || true
build=${QV_DEMO_BUILD:-build/release}
if [ -z "${QV_DEMO_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
  cmake --build "$build" -j "${QV_JOBS:-2}" --target quorvane-demo qv_generated >/dev/null
fi
demo="$build/bin/quorvane-demo"
table=data/games/win-chances.txt

if [ $# -gt 0 ]; then
  codes="$*"
else
  # Every listed game: the codes of the sources that are not hidden.
  codes=$(for f in data/games/*.game; do
    grep -Eq '^hidden *= *(yes|1)' "$f" || sed -n 's/^code *= *\([0-9]*\).*/\1/p' "$f"
  done | sort -n)
fi

declare -A line
if [ -f "$table" ]; then
  while read -r code wins played; do
    if [[ "$code" =~ ^[0-9]+$ ]]; then line[$code]="$code $wins $played"; fi
  done < "$table"
fi
started=$(date +%s)
# One demo per game, QV_DEMO_JOBS at a time (default 1), each given at most QV_DEMO_SECONDS
# (default 900) of wall time; a game that fails or runs out of time keeps its old line.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export demo deals out
printf '%s\n' $codes | xargs -P "${QV_DEMO_JOBS:-1}" -I{} sh -c \
  'ASAN_OPTIONS=detect_leaks=0 timeout "${QV_DEMO_SECONDS:-900}" nice -n 10 "$demo" {} 1 "$deals" >"$out/{}" 2>/dev/null; echo $? >"$out/{}.rc"'
if [ -n "${QV_DEMO_REPORTS:-}" ]; then
  mkdir -p "$QV_DEMO_REPORTS"
  for code in $codes; do
    [ -f "$out/$code" ] && cp "$out/$code" "$QV_DEMO_REPORTS/$code.txt"
  done
fi
failed=0
for code in $codes; do
  wins=$(sed -n 's/^won \([0-9]*\),.*/\1/p' "$out/$code" 2>/dev/null || true)
  if [ -z "$wins" ]; then
    echo "win-chances: the demo of game $code did not finish (exit $(cat "$out/$code.rc" 2>/dev/null))" >&2
    failed=$((failed + 1))
    continue
  fi
  # A game the demo cannot play (no move in any deal) has no measured chance: its line goes.
  if grep -q '^moves per deal: mean 0.0, max 0$' "$out/$code"; then
    unset 'line[$code]'
    echo "game $code: the demo makes no move, no chance written" >&2
    continue
  fi
  # The demo exits 1 when a card was lost or doubled: the figure is kept, the fault told.
  if [ "$(cat "$out/$code.rc")" != 0 ]; then
    echo "win-chances: game $code: $(grep -m1 '^won' "$out/$code")" >&2
  fi
  line[$code]="$code $wins $deals"
  echo "game $code: $wins won of $deals" >&2
done
{
  echo "# The chance of winning of each listed game: CODE WINS DEALS. Written by tools/win-chances.sh"
  echo "# from the game demo's play of deals 1 to DEALS (quorvane-demo); do not edit by hand."
  for code in $(printf '%s\n' "${!line[@]}" | sort -n); do
    echo "${line[$code]}"
  done
} > "$table.tmp"
mv "$table.tmp" "$table"
echo "win-chances: $table written in $(($(date +%s) - started)) s; $failed games not measured" >&2
