#!/usr/bin/env bash
# Makes docs/filter.png, the README's picture of the digit filter: the real program under a
# private Xvfb and openbox, the Easy puzzle, Alt+5; the window's client area is kept.
# usage: scripts/filter_screenshot.sh [PATH-TO-zarvick]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh" "${1:-$root/build/release/mainwindow/zarvick}"
start_xvfb
start_openbox
start_app
activate_app
xdotool key Tab Tab Tab Tab space # Easy: Undo has the focus when the window opens
sleep 0.3
xdotool key alt+5
xdotool mousemove 0 0
sleep 0.5
shoot
crop_shot "$WIN_X" "$WIN_Y" 876 722 "$root/docs/filter.png"
echo "wrote docs/filter.png"
