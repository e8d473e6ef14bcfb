#!/usr/bin/env bash
# Mutation check of the test suite: plants one fault of a list at a time in a copy of the sources,
# rebuilds the unit tests incrementally, runs them and says whether the suite caught the fault. A
# fault the suite lets through names a test that does not check what it claims.
#
#   tools/mutation.sh                      every fault of tools/mutation-faults.txt
#   tools/mutation.sh NAME...              only those faults, planted again even if judged before
#   QV_MUTATION_FRESH=1 tools/mutation.sh  forget the results of the last run
#
# The faults are planted in build/mutation/src, a copy of the worktree's files (tracked and
# untracked, not ignored) brought up to date at the start of every run; the worktree itself is never
# written, so a run killed at any moment leaves no fault behind, and the next run's copy puts the
# planted file back. The copy is built in build/mutation/out (no sanitizers).
#
# A run resumes: a fault with a result in build/mutation/results.txt is not planted again (its
# result is reprinted). QV_JOBS sets the build's jobs and the number of test processes (gtest
# shards, each stopping at its first failure). QV_MUTATION_FAULTS names another fault list,
# QV_MUTATION_TIMEOUT the seconds a test run may take (a hang counts as caught), QV_MUTATION_DIR
# another folder for the copy, its build and the results (default build/mutation).
#
# The fault list is blocks of lines, separated by blank lines ('#' lines are comments):
#
#   name:  restart-deals-a-new-number
#   file:  engine/restart.cpp
#   find:  RedealTheSameNumber();
#   put:   DrawNewGameNumber();
#   tests: Program*:Restart*
#
# "find" is a snippet that occurs exactly once in the file, within one line; "put" replaces it.
# A snippet found nowhere or more than once is reported as "stale", never planted. "tests" is
# optional: a gtest filter naming the tests that can reach the fault (a fault they let through may
# still be caught by a test left out, so a narrow filter can only lower the score); without it the
# whole suite runs.

set -u -o pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
faults="${QV_MUTATION_FAULTS:-tools/mutation-faults.txt}"
jobs="${QV_JOBS:-$(nproc)}"
timeout_s="${QV_MUTATION_TIMEOUT:-900}"
work="${QV_MUTATION_DIR:-build/mutation}"
copy="$work/src"
build="$work/out"
results="$work/results.txt"
tests="$build/bin/quorvane_tests"

mkdir -p "$copy" "$build"
[ "${QV_MUTATION_FRESH:-0}" = 1 ] && rm -f "$results"
touch "$results"

# --- The fault list: name, file, snippet, replacement, test filter, one fault per line of fields
# split by \x1f.
parse_faults()
{
    python3 - "$faults" <<'PY'
import sys
faults, fault = [], {}
def close():
    global fault
    if fault:
        missing = [k for k in ("name", "file", "find", "put") if k not in fault]
        if missing:
            sys.exit(f"fault {fault.get('name', '?')}: no {', '.join(missing)}")
        faults.append(fault)
    fault = {}
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    if not line.strip():
        close()
        continue
    if line.startswith("#"):
        continue
    key, _, value = line.partition(":")
    if key not in ("name", "file", "find", "put", "tests"):
        sys.exit(f"{sys.argv[1]}: unknown line: {line}")
    if key in fault:
        sys.exit(f"{sys.argv[1]}: fault {fault.get('name', '?')}: a second {key} line (a blank line ends a fault)")
    # The value starts after the blanks that follow the colon (so "put:  x" may line up with "find:").
    fault[key] = value.lstrip(" ")
    if key == "tests":
        # A value-parameterized suite's tests are named INSTANCE/Suite.Test/N: a pattern that names
        # the suite also names its instances.
        positive, dash, negative = fault[key].partition("-")
        patterns = [p for p in positive.split(":") if p]
        patterns += ["*/" + p for p in patterns if not p.startswith("*")]
        fault[key] = ":".join(patterns) + dash + negative
close()
names = [f["name"] for f in faults]
for n in names:
    if names.count(n) > 1:
        sys.exit(f"fault {n} is listed twice")
for f in faults:
    print("\x1f".join((f["name"], f["file"], f["find"], f["put"], f.get("tests", "*"))))
PY
}

# Brings the copy up to date with the worktree: a file whose bytes differ is written again (with a
# new time, so that the build sees it changed), a file the worktree no longer has is removed.
# Prints a digest of every file's name and bytes: the sources the suite was last judged on.
sync_copy()
{
    git ls-files -z --cached --others --exclude-standard | python3 -c '
import hashlib, os, sys
copy = sys.argv[1]
names = sorted(n for n in sys.stdin.buffer.read().decode("utf-8").split("\0") if n and os.path.isfile(n))
digest = hashlib.sha256()
for name in names:
    data = open(name, "rb").read()
    digest.update(name.encode() + b"\0" + hashlib.sha256(data).digest())
    target = os.path.join(copy, name)
    try:
        if open(target, "rb").read() == data:
            continue
    except OSError:
        os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
    with open(target, "wb") as out:
        out.write(data)
    os.chmod(target, os.stat(name).st_mode & 0o777)
keep = set(names)
for root, _, files in os.walk(copy):
    for f in files:
        rel = os.path.relpath(os.path.join(root, f), copy)
        if rel not in keep:
            os.remove(os.path.join(root, f))
print(digest.hexdigest())
' "$copy"
}

# Plants the fault in the copy: exit 0 when planted, 2 when the snippet is stale (found nowhere or
# twice).
plant()
{
    python3 - "$copy/$1" "$2" "$3" <<'PY'
import sys
path, find, put = sys.argv[1:]
try:
    text = open(path, encoding="utf-8").read()
except OSError as e:
    print(f"cannot read {path}: {e}")
    sys.exit(2)
count = text.count(find)
if count != 1:
    print(f"snippet found {count} times in {path}")
    sys.exit(2)
open(path, "w", encoding="utf-8").write(text.replace(find, put))
PY
}

# Puts the worktree's file back in the copy. Written anew, it is newer than the objects built from
# the fault, so the next build compiles it again.
planted_file=""
restore()
{
    if [ -n "$planted_file" ]; then
        cat "$planted_file" >"$copy/$planted_file"
        planted_file=""
    fi
}
shard_pids=()
stop_shards()
{
    for pid in "${shard_pids[@]}"; do
        kill -- "$pid" 2>/dev/null
    done
    shard_pids=()
}
trap 'stop_shards; restore; echo "interrupted"; exit 130' INT TERM
trap 'restore' EXIT

configure()
{
    [ -f "$build/build.ninja" ] && return 0
    cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=OFF -DQV_TESTS=ON >"$work/configure.log" 2>&1 || {
        echo "configure failed: see $work/configure.log"
        exit 1
    }
}

build_tests()
{
    nice cmake --build "$build" -j "$jobs" --target quorvane_tests >"$work/build.log" 2>&1
}

# Runs the unit tests the filter names in $jobs shards, each stopping at its first failure; the
# first failing shard stops the others. Exit 0 when every test passed.
run_tests()
{
    local filter="$1"
    local log="$work/test.log"
    : >"$log"
    shard_pids=()
    local shard
    for ((shard = 0; shard < jobs; shard++)); do
        QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS="$jobs" GTEST_SHARD_INDEX="$shard" \
            timeout "$timeout_s" nice "$tests" --gtest_brief=1 --gtest_fail_fast --gtest_filter="$filter" \
            >"$work/shard-$shard.log" 2>&1 &
        shard_pids+=("$!")
    done
    local failed=0 status
    while [ "${#shard_pids[@]}" -gt 0 ]; do
        local finished=""
        wait -n -p finished "${shard_pids[@]}"
        status=$?
        local left=()
        for pid in "${shard_pids[@]}"; do
            [ "$pid" != "$finished" ] && left+=("$pid")
        done
        shard_pids=("${left[@]+"${left[@]}"}")
        if [ "$status" -ne 0 ]; then
            failed=1
            stop_shards
        fi
    done
    wait 2>/dev/null
    cat "$work"/shard-*.log >"$log"
    rm -f "$work"/shard-*.log
    return "$failed"
}

# The first failing test of the last run, for the table.
first_failure()
{
    grep -m1 -o '\[  FAILED  \] [A-Za-z0-9_/.]*' "$work/test.log" | sed 's/\[  FAILED  \] //' || true
}

result_of() { grep -m1 -P "^\Q$1\E\t" "$results" | cut -f2- || true; }
forget()
{
    grep -v -P "^\Q$1\E\t" "$results" >"$results.new"
    mv "$results.new" "$results"
}

mapfile -t all < <(parse_faults) || exit 1
[ "${#all[@]}" -gt 0 ] || { echo "no faults in $faults"; exit 1; }
sources="$(sync_copy)" || { echo "cannot copy the sources to $copy"; exit 1; }
configure

wanted=("$@")
is_wanted()
{
    [ "${#wanted[@]}" -eq 0 ] && return 0
    local w
    for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
    return 1
}
for w in "${wanted[@]+"${wanted[@]}"}"; do
    printf '%s\n' "${all[@]}" | cut -d$'\x1f' -f1 | grep -qxF -- "$w" || { echo "no fault named $w"; exit 1; }
    forget "$w"
done

# The tests that judge the faults asked for must pass without a fault: again whenever the sources
# changed. A run of faults that all name their tests checks only those.
baseline_filter=""
for entry in "${all[@]}"; do
    IFS=$'\x1f' read -r name _ _ _ filter <<<"$entry"
    is_wanted "$name" || continue
    [ "$filter" = "*" ] && { baseline_filter="*"; break; }
    baseline_filter="${baseline_filter:+$baseline_filter:}$filter"
done
if [ -n "$baseline_filter" ] && ! grep -qxF -- "$sources $baseline_filter" "$work/baseline-ok" 2>/dev/null \
    && ! grep -qxF -- "$sources *" "$work/baseline-ok" 2>/dev/null; then
    echo "baseline: building and running the tests without a fault"
    build_tests || { echo "the build fails without a fault: see $work/build.log"; exit 1; }
    run_tests "$baseline_filter" || { echo "the tests fail without a fault ($(first_failure)): see $work/test.log"; exit 1; }
    grep -sF -- "$sources " "$work/baseline-ok" >"$work/baseline-ok.new"
    echo "$sources $baseline_filter" >>"$work/baseline-ok.new"
    mv "$work/baseline-ok.new" "$work/baseline-ok"
fi

for entry in "${all[@]}"; do
    IFS=$'\x1f' read -r name file find put filter <<<"$entry"
    is_wanted "$name" || continue
    if [ -n "$(result_of "$name")" ]; then
        printf '%-40s %s (earlier run)\n' "$name" "$(result_of "$name")"
        continue
    fi
    if [ ! -f "$file" ]; then
        printf '%s\tstale\tno file %s\n' "$name" "$file" >>"$results"
        printf '%-40s stale: no file %s\n' "$name" "$file"
        continue
    fi
    planted_file="$file"
    why="$(plant "$file" "$find" "$put")"
    if [ $? -ne 0 ]; then
        planted_file=""
        printf '%s\tstale\t%s\n' "$name" "$why" >>"$results"
        printf '%-40s stale: %s\n' "$name" "$why"
        continue
    fi
    if ! build_tests; then
        result="does-not-build"
        detail="see the fault's line"
    elif run_tests "$filter"; then
        result="survived"
        detail=""
    else
        result="caught"
        detail="$(first_failure)"
        [ -z "$detail" ] && detail="(crash or timeout)"
    fi
    restore
    printf '%s\t%s\t%s\n' "$name" "$result" "$detail" >>"$results"
    printf '%-40s %s %s\n' "$name" "$result" "$detail"
done

# The table of every fault asked for, and the score over the faults that built.
echo
caught=0 survived=0
for entry in "${all[@]}"; do
    IFS=$'\x1f' read -r name _ <<<"$entry"
    is_wanted "$name" || continue
    r="$(result_of "$name")"
    case "$r" in
        caught*) caught=$((caught + 1)) ;;
        survived*) survived=$((survived + 1)) ;;
    esac
    printf '%-40s %s\n' "$name" "${r:-not run}"
done
total=$((caught + survived))
[ "$total" -gt 0 ] && echo "caught $caught of $total ($((100 * caught / total)) %), survived $survived"
restore
