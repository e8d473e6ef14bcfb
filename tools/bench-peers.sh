#!/usr/bin/env bash
# The program beside its peers as a player's desktop runs them: every program inside one session
# bus (dbus-run-session) on one X server of its own (Xvfb, no window manager), all without GL, in
# interleaved rounds (the order turned each round); prints each round, the medians and our ratios
# to each peer. The peers are Aisleriot (`sol`, Debian package aisleriot) and KPatience (`kpat`,
# Debian package kpat), installed by hand for this measurement only:
# `apt-get install -y --no-install-recommends aisleriot kpat`. A peer that is not installed is
# left out.
#
#   tools/bench-peers.sh [ROUNDS]
#
# The figures of a round, for each program:
#   start   processor time (user and system, /proc/PID/stat) from starting to a settled Klondike
#           table, the second of waiting that tells it settled included (an idle program costs next
#           to nothing in it). Ours is a first start whose settings name Klondike as the last game:
#           the open-a-game dialog opens with it chosen, Return deals it (animated). Aisleriot
#           starts with --variation klondike, KPatience with --gametype klondike.
#   resize  processor time of a sweep over 10 window sizes (one size every 0.4 s) until settled, in
#           microseconds (the threads' own times from /proc/PID/task/*/schedstat, or the process's
#           ticks where threads that ended meanwhile make those more).
#   deal    processor time of one new Klondike deal until settled, in microseconds as the sweep's
#           (5 deals a round, each until settled, the sum divided by 5): our F2, the peers' Ctrl+N.
#           Ours and KPatience's are animated.
#   idle    processor time a second of the settled table over 8 s (all threads, from
#           /proc/PID/task/*/schedstat, in microseconds). Our game's clock runs from the deal; the
#           peers' clocks start at the first move, so theirs is a table with nothing ticking.
#   peak    the largest resident memory of the run (VmHWM), in kB.
# A program has settled when its main window names Klondike and its processor time has not moved
# for a second.
#
# QV_BENCH_SCREENS (one size, default 1280x1024) is the X server's screen; QV_BENCH_BIN another
# tree's bin folder; QV_PEERS (default "aisleriot kpatience") the peers to run.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
screen=${QV_BENCH_SCREENS:-1280x1024}
bin=${QV_BENCH_BIN:-build/bench/bin}
peers=${QV_PEERS:-aisleriot kpatience}

if [ -z "${QV_PEERS_INSIDE:-}" ]; then
    for tool in xvfb-run xdotool dbus-run-session; do
        command -v "$tool" >/dev/null || { echo "bench-peers: $tool is missing" >&2; exit 1; }
    done
    if [ -z "${QV_BENCH_BIN:-}" ]; then
        cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=OFF -DQV_TESTS=ON >/dev/null
        cmake --build build/bench -j "${QV_JOBS:-3}" --target quorvane qv_generated >/dev/null
    fi
    # One X server and, inside it, one session bus for every program of every round, as on a desktop.
    QV_PEERS_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" dbus-run-session -- "$0" "$@"
fi

export GDK_GL=disable QT_XCB_GL_INTEGRATION=none QT_QPA_PLATFORM=xcb GDK_BACKEND=x11 LIBGL_ALWAYS_SOFTWARE=1
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
tick_ms=$((1000 / $(getconf CLK_TCK)))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs="quorvane"
for peer in $peers; do
    case $peer in
        aisleriot) [ -x /usr/games/sol ] && programs="$programs aisleriot" ;;
        kpatience) [ -x /usr/games/kpat ] && programs="$programs kpatience" ;;
    esac
done
[ "$programs" != quorvane ] || echo "bench-peers: no peer is installed; only our figures" >&2

# The processor time of a process so far, in clock ticks (user and system, exited threads included).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo -1; }
# The processor time of each live thread, in nanoseconds: lines "TID NS" (for the idle figure).
thread_ns() {
    local task
    for task in /proc/"$1"/task/*; do
        [ -r "$task/schedstat" ] && echo "${task##*/} $(awk '{print $1}' "$task/schedstat" 2>/dev/null)"
    done 2>/dev/null
}
# Microseconds the threads ran between two thread_ns files: a thread in both counts its growth, a
# thread born since counts whole (a thread gone since loses its last moments).
ran_us() { awk 'NR == FNR {before[$1] = $2; next} {s += $2 - ($1 in before ? before[$1] : 0)} END {printf "%d\n", s / 1000}' "$1" "$2"; }
# A stretch's processor time in microseconds: the live threads' own figure (to the nanosecond), or
# the process's ticks where threads that ended meanwhile ran longer than that tells.
stretch_us() {
    local ticks_us=$(( ($3 - $1) * tick_ms * 1000 ))
    local ran
    ran=$(ran_us "$2" "$4")
    echo $(( ran > ticks_us ? ran : ticks_us ))
}
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo -1; }

# Whether a window of the display names the game: its title matches WORD.
shows() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Waits until the process shows WORD in a window title and its processor time stands still for a
# second (at most 60 s); prints that time in clock ticks.
settle() {
    local pid=$1 word=$2 last=-2 still=0 now
    for _ in $(seq 240); do
        sleep 0.25
        now=$(cpu_ticks "$pid")
        if [ "$now" = "$last" ] && shows "$word"; then
            still=$((still + 1))
            [ "$still" -ge 4 ] && { echo "$now"; return; }
        else
            still=0
        fi
        last=$now
    done
    echo "bench-peers: pid $pid did not settle" >&2
    echo "$now"
}

# Presses Return in the shown window named WORD: waits for it (at most 60 s), and presses again
# while it stays shown. A window found as it appears may be gone or not yet mapped a moment later
# (the key then goes nowhere), so each press takes the window shown now. A press whose window
# closes on it can leave xdotool failing before it lets the key go: the server then holds Return
# down and repeats it into the main window, which never settles; so the key is always let go.
answer_dialog() {
    local word=$1 window
    for _ in $(seq 5); do
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "$word" 2>/dev/null | head -1)
        [ -n "$window" ] || return 1
        xdotool key --window "$window" Return 2>/dev/null || true
        xdotool keyup Return 2>/dev/null || true
        for _ in $(seq 30); do
            sleep 0.1
            shows "$word" || return 0
        done
    done
    return 1
}

start_program() {
    local name=$1 home=$work/$1-$2
    mkdir -p "$home"
    case $name in
        quorvane)
            mkdir -p "$home/.local/share/Quorvane"
            printf '[Preference]\r\nUserDefault=Player 1\r\nGame=1\r\nGame_Name=Klondike\r\n' >"$home/.local/share/Quorvane/Cfg.dat"
            HOME=$home "$bin/quorvane" >"$home.log" 2>&1 &
            ;;
        aisleriot) HOME=$home /usr/games/sol --variation klondike >"$home.log" 2>&1 & ;;
        kpatience) HOME=$home /usr/games/kpat --gametype klondike >"$home.log" 2>&1 & ;;
    esac
    echo $!
}

title_of() {
    case $1 in
        quorvane) echo '\[Klondike\].*\[[0-9]+\]' ;;
        *) echo 'Klondike' ;;
    esac
}

deal_key() {
    case $1 in
        quorvane) echo F2 ;;
        *) echo ctrl+n ;;
    esac
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# One program's round: prints "start resize deal idle peak".
measure() {
    local name=$1 round=$2 pid word window before after deals=""
    pid=$(start_program "$name" "$round")
    word=$(title_of "$name")
    [ "$name" != quorvane ] || answer_dialog "Open a game" || echo "bench-peers: the open-a-game dialog took no Return" >&2
    local start=$(( $(settle "$pid" "$word") * tick_ms ))
    window=$(xdotool search --onlyvisible --name "$word" | head -1)

    before=$(cpu_ticks "$pid")
    thread_ns "$pid" >"$work/threads-before"
    for size in 800x600 1024x768 900x700 1200x900 1000x650 1280x1000 860x640 1100x820 950x720 1180x960; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}" 2>/dev/null || true
        sleep 0.4
    done
    after=$(settle "$pid" "$word")
    thread_ns "$pid" >"$work/threads-after"
    local resize
    resize=$(stretch_us "$before" "$work/threads-before" "$after" "$work/threads-after")

    xdotool windowfocus --sync "$window" 2>/dev/null || true
    local deal=0
    for _ in 1 2 3 4 5; do
        before=$(cpu_ticks "$pid")
        thread_ns "$pid" >"$work/threads-before"
        xdotool key --clearmodifiers "$(deal_key "$name")" 2>/dev/null || true
        after=$(settle "$pid" "$word")
        thread_ns "$pid" >"$work/threads-after"
        deal=$((deal + $(stretch_us "$before" "$work/threads-before" "$after" "$work/threads-after")))
    done
    deal=$((deal / 5))

    thread_ns "$pid" >"$work/threads-before"
    sleep 8
    thread_ns "$pid" >"$work/threads-after"
    local idle=$(( $(ran_us "$work/threads-before" "$work/threads-after") / 8 ))
    local peak
    peak=$(peak_kb "$pid")
    stop "$pid"
    echo "$start $resize $deal $idle $peak"
}

figures="start resize deal idle peak"
echo "inside a session bus, screen $screen, GL off, $rounds rounds: start in cpu ms; resize, deal in cpu us; idle in cpu us a second; peak in kB"
set -- $programs
count=$#
for round in $(seq "$rounds"); do
    # Interleaved, the order turned each round, so that no program always follows another.
    order=""
    for i in $(seq 0 $((count - 1))); do
        k=$(( (i + round - 1) % count + 1 ))
        order="$order ${!k}"
    done
    for name in $order; do
        line=$(measure "$name" "$round")
        echo "$line" >>"$work/$name"
        printf 'round %2d  %-10s  %s\n' "$round" "$name" "$(echo "$line" | awk '{printf "start %5d  resize %7d  deal %6d  idle %6d  peak %7d", $1, $2, $3, $4, $5}')"
    done
done

echo "medians"
for name in $programs; do
    line=""
    for column in 1 2 3 4 5; do
        line="$line $(awk -v c=$column '{print $c}' "$work/$name" | median)"
    done
    echo "$line" >"$work/$name.median"
    printf '          %-10s  %s\n' "$name" "$(echo "$line" | awk '{printf "start %5d  resize %7d  deal %6d  idle %6d  peak %7d", $1, $2, $3, $4, $5}')"
done
for name in $programs; do
    [ "$name" != quorvane ] || continue
    printf 'quorvane / %-10s' "$name"
    paste -d' ' <(tr ' ' '\n' <"$work/quorvane.median" | sed '/^$/d') <(tr ' ' '\n' <"$work/$name.median" | sed '/^$/d') |
        paste -d' ' <(echo $figures | tr ' ' '\n') - |
        awk '{printf "  %s %s", $1, ($3 > 0 ? sprintf("%.2fx", $2 / $3) : "-")} END {print ""}'
done
