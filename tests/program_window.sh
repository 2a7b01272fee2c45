# Sourced by the scripts that drive the real program on a with_wm.sh display.

# Sets $window to the program's visible main window and activates it; waits up to $1 tenths of a
# second (default 150).
await_program_window() {
    window=
    for _ in $(seq "${1:-150}"); do
        window=$(xdotool search --onlyvisible --name '^Mathematischer Epochlauf$' 2>/dev/null | head -n1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL: no window titled 'Mathematischer Epochlauf'" >&2
        return 1
    fi
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.5
}

# Tartaglia's portrait in the window's client area at pan 0: its tile at 690,1470 twips on the
# canvas, the canvas at 150,10 in the viewport, the viewport at 240,990, plus the 2-px borders.
export TARTAGLIA_X=$((16 + 2 + 10 + 46 + 50))
export TARTAGLIA_Y=$((66 + 2 + 1 + 98 + 70))
