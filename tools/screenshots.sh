#!/usr/bin/env bash
# Takes the README's screenshots from the real program on a private display:
#   tests/with_wm.sh tools/screenshots.sh [build-dir] [out-dir]
set -euo pipefail
# shellcheck source=tests/program_window.sh
source "$(dirname "$0")/../tests/program_window.sh"
build=$(realpath "${1:-build/release}")
out=$(realpath "${2:-docs}")
mkdir -p "$out"
cd "$build/info"
"$build/epochlauf" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
await_program_window
sleep 0.5
shot() { import -window "$window" -frame "$1"; }
shot "$out/timeline-1500s.png"

# Pan with the arrow key until Gauß stands left of the middle, then click his portrait.
xdotool key --clearmodifiers --repeat 165 --delay 5 Right
sleep 0.5
xdotool mousemove --window "$window" $((16 + 2 + 200 + 67)) $((66 + 2 + 1 + 150 + 83)) click 1
sleep 0.5
xdotool mousemove --window "$window" 5 5
sleep 0.3
shot "$out/gauss-panel.png"
xdotool key --clearmodifiers alt+s
wait $pid || true
trap - EXIT
