#!/usr/bin/env bash
# Runs tools/win-chances.sh on a small copy of the games folder with a stand-in solver and checks
# which games it measures again and what the table then says. Arguments: the script.
set -u
script=${1:-"$(dirname "$0")/win-chances.sh"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
root=$work/root
mkdir -p "$root/tools" "$root/data/games" "$root/stand-in/bin"
cp "$script" "$root/tools/win-chances.sh"
printf 'code = 1\nname = One\nRedealsAllowed = 0\n' > "$root/data/games/0001-one.game"
printf 'code = 2\nbase = 1\nname = Two\n' > "$root/data/games/0002-two.game"
printf 'code = 3\nname = Three\nhidden = yes\n' > "$root/data/games/0003-three.game"
# The stand-in solver: logs its game and reports the wins named in wins-CODE (default 1).
cat > "$root/stand-in/bin/quorvane-solve" <<'SOLVER'
#!/bin/sh
code=$(echo "$@" | awk '{ print $(NF - 2) }')
echo "$code" >> "$WORK/calls"
echo "$@" >> "$WORK/args"
wins=$(cat "$WORK/wins-$code" 2>/dev/null || echo 1)
echo "winnable $wins, unwinnable 2, undecided 0, replay faults 0"
SOLVER
chmod +x "$root/stand-in/bin/quorvane-solve"
export WORK=$work QV_SOLVE_BUILD=stand-in QV_SOLVE_JOBS=2

run() { rm -f "$work/calls" "$work/args"; touch "$work/calls" "$work/args"; bash "$root/tools/win-chances.sh" 10 "$@" 2> "$work/err"; }
calls() { sort -n "$work/calls" | tr '\n' ' ' | sed 's/ $//'; }
lines() { grep -v '^#' "$root/data/games/win-chances.txt" | tr '\n' ',' | sed 's/,$//'; }
expect() {
  local what=$1 got=$2 want=$3
  if [ "$got" != "$want" ]; then
    echo "FAILED: $what: expected '$want', got '$got'"
    sed 's/^/    /' "$work/err"
    failures=$((failures + 1))
  fi
}

run
expect "the first run measures every listed game" "$(calls)" "1 2"
expect "the first run's table names the list and the budget" "$(lines)" \
  "1 1 3 10 list=drawn1 budget=20000/10s,2 1 3 10 list=drawn1 budget=20000/10s"
expect "the solver is given the drawn list" "$(grep -c -- '--list drawn1' "$work/args")" "2"

run
expect "a finished run resumed measures nothing again" "$(calls)" ""

echo 4 > "$work/wins-1"; echo 4 > "$work/wins-2"
printf 'RedealsAllowed = 1\n' >> "$root/data/games/0001-one.game"
run
expect "a changed game and the game based on it are measured again" "$(calls)" "1 2"
expect "the changed games' new lines" "$(lines)" "1 4 6 10 list=drawn1 budget=20000/10s,2 4 6 10 list=drawn1 budget=20000/10s"

echo 5 > "$work/wins-2"
printf 'RedealsAllowed = 2\n' >> "$root/data/games/0002-two.game"
run
expect "a game changed alone is measured alone" "$(calls)" "2"

QV_SOLVE_SECONDS=3 run 1
expect "another budget is another measurement" "$(calls)" "1"
expect "a line measured alone names its budget, the others keep theirs" "$(lines)" \
  "1 4 6 10 list=drawn1 budget=20000/3s,2 5 7 10 list=drawn1 budget=20000/10s"

QV_SOLVE_LIST=drawn2 run 1
expect "another list is another measurement" "$(calls)" "1"

# Two runs at once on different games: the table keeps both runs' lines.
rm -f "$root/data/games/win-chances.txt"
export QV_SOLVE_RESULTS=$work/fresh
bash "$root/tools/win-chances.sh" 10 1 2> /dev/null & first=$!
bash "$root/tools/win-chances.sh" 10 2 2> /dev/null & second=$!
wait "$first" "$second"
expect "two runs at once" "$(lines)" "1 4 6 10 list=drawn1 budget=20000/10s,2 5 7 10 list=drawn1 budget=20000/10s"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "win-chances: every case passed"
