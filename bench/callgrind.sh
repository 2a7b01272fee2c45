#!/usr/bin/env bash
# CPU instructions under callgrind: the same count for the same binary and inputs however busy
# the machine is, so a regression shows as a number. Run through tests/with_wm.sh.
#   bench/callgrind.sh <build-dir>
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
instructions() { grep -h 'summary:' "$1" | awk '{print $2}'; }
cd "$build/info"
for mode in full minimal; do
    valgrind --tool=callgrind --callgrind-out-file="$out/start.$mode" "$build/bench/epochlauf_startup_probe" "$mode" >/dev/null 2>&1
done
valgrind --tool=callgrind --collect-atstart=no --toggle-collect='runPanSweep*' \
    --callgrind-out-file="$out/sweep" "$build/bench/epochlauf_bench" --pan-sweep >/dev/null 2>&1
full=$(instructions "$out/start.full")
minimal=$(instructions "$out/start.minimal")
sweep=$(instructions "$out/sweep")
echo "CPU instructions (callgrind)"
printf '  %-44s %14s\n' "start-up to first frame, full program" "$full"
printf '  %-44s %14s\n' "start-up to first frame, minimal Qt window" "$minimal"
printf '  %-44s %14s\n' "full arrow-step pan sweep, 328 frames, 1900 px" "$sweep"
printf '  %-44s %14s\n' "  per frame" "$((sweep / 328))"
