#!/usr/bin/env bash
# Start-up against a peer: the processor time from starting the program to a settled Klondike table,
# ours (build/bench, as tools/bench.sh builds it) beside Aisleriot's (the Debian package aisleriot,
# installed by hand for this measurement only: `apt-get install -y aisleriot`), on one X server of
# its own (Xvfb, no window manager), both without GL, in interleaved rounds; prints each round and
# the medians.
#
#   tools/bench-peers.sh [ROUNDS]
#
# Each start gets a home folder of its own. Ours is a first start whose settings name Klondike as the
# last game: the open-a-game dialog opens with it chosen, Return deals it (animated) and the table
# shows it. Aisleriot starts with --variation klondike. A program has settled when the main window
# names Klondike and its processor time (user and system, /proc/PID/stat) has not moved for a
# second; the figure is that time, to the kernel's tick (getconf CLK_TCK), the second of waiting
# included (an idle program costs next to nothing in it).
#
# QV_BENCH_SCREENS (one size, default 1280x1024) is the X server's screen; QV_BENCH_BIN another
# tree's bin folder; QV_PEER_COMMAND another peer command (default /usr/games/sol).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
screen=${QV_BENCH_SCREENS:-1280x1024}
bin=${QV_BENCH_BIN:-build/bench/bin}
peer=${QV_PEER_COMMAND:-/usr/games/sol}

if [ -z "${QV_PEERS_INSIDE:-}" ]; then
    for tool in xvfb-run xdotool "$peer"; do
        command -v "$tool" >/dev/null || { echo "bench-peers: $tool is missing" >&2; exit 1; }
    done
    if [ -z "${QV_BENCH_BIN:-}" ]; then
        cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
        cmake --build build/bench -j "${QV_JOBS:-3}" --target quorvane qv_generated >/dev/null
    fi
    QV_PEERS_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
fi

export GDK_GL=disable QT_XCB_GL_INTEGRATION=none QT_QPA_PLATFORM=xcb GDK_BACKEND=x11
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
tick_ms=$((1000 / $(getconf CLK_TCK)))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The processor time of a process so far, in clock ticks (user and system).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo -1; }

# Whether a window of the process's display names the game: its title holds WORD.
shows() { xdotool search --name "$1" >/dev/null 2>&1; }

# Waits until the process shows WORD in a window title and its processor time stands still for a
# second (at most 60 s), then prints that time in ms.
settle() {
    local pid=$1 word=$2 last=-2 still=0 now
    for _ in $(seq 240); do
        sleep 0.25
        now=$(cpu_ticks "$pid")
        if [ "$now" = "$last" ] && shows "$word"; then
            still=$((still + 1))
            [ "$still" -ge 4 ] && { echo $((now * tick_ms)); return; }
        else
            still=0
        fi
        last=$now
    done
    echo "bench-peers: pid $pid did not settle" >&2
    echo -1
}

# Whether a shown window's title holds WORD.
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Presses Return in the shown window named WORD: waits for it (at most 60 s), and presses again
# while it stays shown. A window found as it appears may be gone or not yet mapped a moment later
# (the key then goes nowhere), so each press takes the window shown now. A press whose window
# closes on it can leave xdotool failing before it lets the key go: the server then holds Return
# down and repeats it 25 times a second into the main window, which never settles; so the key is
# always let go as well.
answer_dialog() {
    local word=$1 window
    for _ in $(seq 5); do
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "$word" 2>/dev/null | head -1)
        [ -n "$window" ] || return 1
        xdotool key --window "$window" Return 2>/dev/null || true
        xdotool keyup Return 2>/dev/null || true
        for _ in $(seq 30); do
            sleep 0.1
            shown "$word" || return 0
        done
    done
    return 1
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

ours() {
    local home=$work/ours-$1
    mkdir -p "$home/.local/share/Quorvane"
    printf '[Preference]\r\nUserDefault=Player 1\r\nGame=1\r\nGame_Name=Klondike\r\n' >"$home/.local/share/Quorvane/Cfg.dat"
    HOME=$home "$bin/quorvane" >"$work/ours-$1.log" 2>&1 &
    local pid=$!
    answer_dialog "Open a game" || echo "bench-peers: the open-a-game dialog took no Return" >&2
    settle "$pid" '\[Klondike\].*\[[0-9]+\]'
    stop "$pid"
}

theirs() {
    local home=$work/theirs-$1
    mkdir -p "$home"
    HOME=$home $peer --variation klondike >"$work/theirs-$1.log" 2>&1 &
    local pid=$!
    settle "$pid" 'Klondike'
    stop "$pid"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

echo "start to a settled Klondike table, cpu ms (screen $screen, $rounds rounds)"
: >"$work/ours" >"$work/theirs"
for round in $(seq "$rounds"); do
    # Interleaved, and the order turned each round, so that neither always follows the other.
    if [ $((round % 2)) -eq 1 ]; then
        a=$(ours "$round"); b=$(theirs "$round")
    else
        b=$(theirs "$round"); a=$(ours "$round")
    fi
    echo "$a" >>"$work/ours"
    echo "$b" >>"$work/theirs"
    printf 'round %2d  quorvane %6s  aisleriot %6s\n' "$round" "$a" "$b"
done
printf 'median    quorvane %6s  aisleriot %6s\n' "$(median <"$work/ours")" "$(median <"$work/theirs")"
