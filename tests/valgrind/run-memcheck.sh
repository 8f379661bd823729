#!/usr/bin/env bash
# Valgrind's memcheck over two sessions of the window, on the offscreen platform:
#  1. the snapshot program: the program's start-up (window built, first pass), one rendering of
#     the window, and the close;
#  2. the random-input test, shortened: start-up, a few hundred user actions (each with its
#     passes), and the close.
# Any invalid read or write, use of an uninitialised value, bad free, or memory definitely or
# indirectly lost at the end fails the run. "Possibly lost" and "still reachable" blocks are not
# counted: they are Qt's and the C library's own (thread stacks of Qt's painting thread pool,
# caches kept for the whole process). qt.supp, beside this script, names the reports that are
# not faults, each with its reason.
#
# usage: run-memcheck.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
logs="$build/valgrind"
mkdir -p "$logs"

# On a desktop's screen, as the suite runs (the plugin's own is too small for the window).
export QT_QPA_PLATFORM="offscreen:configfile=$here/../../cmake/offscreen-desktop.json"
export QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8
memcheck=(valgrind --tool=memcheck --error-exitcode=1 --leak-check=full
          --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
          --track-origins=yes --num-callers=40 --suppressions="$here/qt.supp")

run() {
    local name=$1
    shift
    if ! "${memcheck[@]}" --log-file="$logs/$name.log" "$@" >"$logs/$name.out" 2>&1; then
        cat "$logs/$name.log" >&2
        echo "FAIL: $name under memcheck (log: $logs/$name.log, output: $logs/$name.out)" >&2
        exit 1
    fi
    local summary
    summary=$(sed -n 's/^==[0-9]*== ERROR SUMMARY: //p' "$logs/$name.log")
    echo "memcheck $name: $summary"
}

# The two sessions run side by side; each reports for itself.
run start-and-close "$build/ui/ferolan-snapshot" "$logs/start.png" &
start_and_close=$!
FEROLAN_RANDOM_ACTIONS=300 FEROLAN_RANDOM_SEED=1 \
    run random-actions "$build/tests/ui/tst_random_actions" &
random_actions=$!
status=0
wait "$start_and_close" || status=1
wait "$random_actions" || status=1
exit "$status"
