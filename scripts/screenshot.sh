#!/usr/bin/env bash
# Makes the README's pictures of the main window: the real program under a private Xvfb and
# openbox, the Easy puzzle with three moves played (two digits entered, a candidate struck out),
# in English into docs/screenshot.png and in German into docs/screenshot-de.png, and once more
# on a dark desktop with the filter on 7 into docs/screenshot-dark.png. The window's client area
# is kept. Exits non-zero with a message when the program does not start or its
# window is not found.
# usage: scripts/screenshot.sh [PATH-TO-zarvick [OUT-DIR]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/mainwindow/zarvick}
out=${2:-$root/docs}
[ -x "$bin" ] || { echo "FAIL: no program at $bin (build it first)" >&2; exit 1; }
mkdir -p "$out"
source "$root/tests/e2e/lib.sh" "$bin"

# Client position of candidate DIGIT of the cell at ROW COLUMN, at its middle.
candidate() {
    local d=$(($3 - 1))
    echo $(($(cell_x "$2") + 2 + 24 * (d % 3) + 11)) $(($(cell_y "$1") + 3 + 24 * (d / 3) + 11))
}

# One picture in the language LANGUAGE names: picture LANGUAGE FILE [dark].
picture() {
    export LANGUAGE=$1
    local scheme=${3:-}
    # The variable stands for a dark desktop's settings portal, which tests/e2e drives itself.
    ZARVICK_COLOR_SCHEME=$scheme "$E2E_BIN" >"$E2E_DIR/app.log" 2>&1 &
    E2E_APP_PID=$!
    local id=
    for _ in $(seq 200); do
        kill -0 "$E2E_APP_PID" 2>/dev/null ||
            { cat "$E2E_DIR/app.log" >&2; fail "the program did not start"; }
        id=$(xdotool search --onlyvisible --name '^Zarvick V' 2>/dev/null | head -n1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "the program's window was not found within 20 s"
    sleep 0.5
    activate_app
    xdotool key Tab Tab Tab Tab space # Easy: Undo has the focus when the window opens
    sleep 0.3
    click $(candidate 1 2 9) 3 # strikes out the 9 of row 1, column 2
    click $(candidate 1 7 7)   # enters 7
    click $(candidate 3 1 4)   # enters 4
    [ -z "$scheme" ] || xdotool key alt+7
    xdotool mousemove 0 0
    sleep 0.5
    shoot
    # Without the time stamps a picture made again from the same window is the same file.
    convert "$E2E_DIR/shot.png" -crop "876x722+$WIN_X+$WIN_Y" +repage \
        -define png:exclude-chunks=date,time "$out/$2"
    stop_app
    echo "wrote $out/$2"
}

# The desktop's own language must not leak into the English picture.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
start_xvfb
start_openbox
picture en screenshot.png
picture de screenshot-de.png
picture en screenshot-dark.png dark
