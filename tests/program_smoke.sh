#!/usr/bin/env bash
# The real program on a real desktop: it starts in a folder of info texts, opens its window at its
# place, pans with the keyboard, opens a portrait's panel with a mouse click, and ends on Alt+S.
# Run through with_wm.sh:  with_wm.sh program_smoke.sh <epochlauf> <info-dir>
set -euo pipefail
# shellcheck source=tests/program_window.sh
source "$(dirname "$0")/program_window.sh"
program=$1
info_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$info_dir"
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

await_program_window || fail "the program did not open its window"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -eq 527 ] || fail "client height $HEIGHT, expected 527"
[ "$WIDTH" -ge 766 ] || fail "client width $WIDTH below 766"

# A pixel of the window's client area, as the X server shows it.
pixel() { import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }
title_box_x=$((396 + 10 + 120)) title_box_y=$((12 + 8 + 10))
before=$(pixel $title_box_x $title_box_y)

xdotool mousemove --window "$window" "$TARTAGLIA_X" "$TARTAGLIA_Y" click 1
sleep 0.5
after=$(pixel $title_box_x $title_box_y)
[ "$before" != "$after" ] || fail "the info panel did not open on a portrait click ($before)"
[ "$after" = "#FFFFFF" ] || fail "expected the white title box, found $after"
xdotool key --clearmodifiers Right Right
sleep 0.3
xdotool key --clearmodifiers alt+s
for _ in $(seq 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "Alt+S did not close the program"
wait $pid || fail "the program exited with status $?"
trap - EXIT
echo "program smoke test: 1 passed, 0 failed"
