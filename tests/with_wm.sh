#!/usr/bin/env bash
# Runs a command on a private X display with a real window manager (Xvfb + openbox), so that
# size rules, maximise, minimise and real input behave as on a desktop. The display and the
# window manager are torn down afterwards, whatever the command's outcome.
#   SCREEN_SIZE=640x480 tests/with_wm.sh command [args...]
set -u
size=${SCREEN_SIZE:-1920x1080}
workdir=$(mktemp -d)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# -displayfd lets the server pick a free display number and tell us which one it took.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -dpi 96 3>"$workdir/display" 2>"$workdir/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    sleep 0.05
done
if [ ! -s "$workdir/display" ]; then
    echo "with_wm: Xvfb did not start" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$workdir/display")"
openbox --sm-disable --config-file /dev/null >"$workdir/wm.log" 2>&1 &
wm_pid=$!
# Wait until openbox owns the screen's window-manager selection.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
export QT_QPA_PLATFORM=xcb
"$@"
