#!/bin/sh
# Builds the benchmarks, runs them and prints one table: per figure the median
# over the rounds and its ratio to a floor measured in the same round.
#   bench/run.sh [rounds] [x-runs]     (defaults: 7 rounds offscreen, 9 runs on X)
# Needs Xvfb and python3-xlib for the start-up and Space figures, valgrind
# for the instruction counts; without them those columns are left out. BENCH_BUILD_DIR picks the
# build directory (default build-bench).
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-7}
xruns=${2:-9}
build=${BENCH_BUILD_DIR:-build-bench}
out=$(mktemp -d)
xvfb_pid=""

cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$out"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$out/configure.log"
cmake --build "$build" --target corvanel corvanel_bench corvanel_barewindow >"$out/build.log"

bench="$build/bench/corvanel_bench"
# One process per row, the rows of a figure in turn, so both sides of a
# ratio start from the same state and share the same moments of the machine.
run_row() { # function row iterations medians round
    QT_QPA_PLATFORM=offscreen "$bench" "$1:$2" -iterations "$3" -median "$4" \
        -o "$out/$1-$2-$5.csv,csv" -o "$out/$1-$2-$5.txt,txt" >/dev/null 2>&1 || {
        cat "$out/$1-$2-$5.txt" >&2
        exit 1
    }
    cat "$out/$1-$2-$5.csv" >>"$out/round-$5.csv"
}
pointer_rounds=$((rounds < 3 ? rounds : 3))
echo "offscreen: $rounds rounds ($pointer_rounds for the pointer)" >&2
csvs=""
r=1
while [ "$r" -le "$rounds" ]; do
    : >"$out/round-$r.csv"
    # Fixed iteration counts keep the millisecond clock's rounding small.
    for row in game floor; do run_row paint "$row" 2000 5 "$r"; done
    for row in game floor floor-reader game-cached; do run_row deal "$row" 20 3 "$r"; done
    if [ "$r" -le "$pointer_rounds" ]; then
        for row in game floor floor-unclipped; do run_row pointer "$row" 1 1 "$r"; done
    fi
    csvs="$csvs $out/round-$r.csv"
    r=$((r + 1))
done

# Instruction counts do not depend on what else the machine is doing: a
# steady cross-check of the timed ratios, where valgrind is installed.
cgargs=""
if command -v valgrind >/dev/null; then
    echo "callgrind: paint and deal" >&2
    : >"$out/callgrind.csv"
    for job in "paint game 200" "paint floor 200" "deal game 3" "deal floor 3" "deal floor-reader 3"; do
        set -- $job
        QT_QPA_PLATFORM=offscreen "$bench" "$1:$2" -callgrind -iterations "$3" \
            -o "$out/cg.csv,csv" -o "$out/cg.txt,txt" >/dev/null 2>&1 || {
            cat "$out/cg.txt" >&2
            exit 1
        }
        cat "$out/cg.csv" >>"$out/callgrind.csv"
    done
    cgargs="--callgrind $out/callgrind.csv"
fi

xargs=""
if command -v Xvfb >/dev/null && /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
    # A display of our own: the first number from 157 on with no server behind it.
    n=157
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    tries=0
    until [ -e "/tmp/.X11-unix/X$n" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            cat "$out/xvfb.log" >&2
            exit 1
        fi
        sleep 0.05
    done
    echo "X: $xruns runs on :$n" >&2
    /usr/bin/python3 bench/xtiming.py --display ":$n" --game "$build/corvanel" \
        --bare "$build/bench/corvanel_barewindow" --img img --runs "$xruns" \
        --json "$out/x.json" >"$out/x.txt"
    xargs="--x $out/x.json"
else
    echo "no Xvfb or python3-xlib: start-up and Space skipped" >&2
fi

# shellcheck disable=SC2086
/usr/bin/python3 bench/table.py --cores "$(nproc)" $cgargs $xargs $csvs
