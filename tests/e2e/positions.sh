#!/usr/bin/env bash
# Positions through the clipboard: Ctrl+Shift+C copies the board with its candidates as a
# pencil-mark grid, and that grid, the same position as a 729-character line and as a library
# line each lay, after Blank, exactly the board that was copied, strike-outs included, on the
# screen. A grid short of a cell is refused with a message and changes nothing; Ctrl+C still
# copies the 81 characters of the puzzle.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is needed (scripts/deps.sh installs it)"

key() {
    xdotool key "$@"
    sleep 0.3
}
copied() { key "$1" && xclip -selection clipboard -o; }
board_shot() {
    xdotool mousemove 0 0
    sleep 0.2
    shoot
    crop_shot "$WIN_X" "$WIN_Y" 721 721 "$E2E_DIR/$1.png"
}
differing() { compare -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true; }
strike() { click $(($(cell_x "$2") + 13 + ($3 - 1) % 3 * 24)) $(($(cell_y "$1") + 14 + ($3 - 1) / 3 * 24)) 3; }
BLANK="$((724 + 8 + 32 + 36)) $((216 + 24 + 12))"
EASY_LINE=5.68.............6...6..132.8.3..2.5...9.1...7.1..8.6.679..3...2.............94.8

start_xvfb
start_openbox
start_app
activate_app
key Tab Tab Tab Tab space # Easy
strike 1 2 9
strike 2 2 1
strike 9 9 9 # a given's hidden candidate: nothing to strike there, nothing happens
board_shot played

grid=$(copied ctrl+shift+c)
[ "$(printf '%s\n' "$grid" | wc -l)" -eq 13 ] || fail "the grid has not 13 lines: $grid"
printf '%s\n' "$grid" | head -n1 | grep -Eq '^\.(-+\.){3}$' || fail "the grid's top: $grid"
printf '%s\n' "$grid" | sed -n 2p | grep -Eq '^\| 5 +1234 +6 +\| 8 ' ||
    fail "row 1 of the grid: $(printf '%s\n' "$grid" | sed -n 2p)"
[ "$(copied ctrl+c)" = "$EASY_LINE" ] || fail "Ctrl+C no longer copies the 81 characters"

# The same position as a 729-character line and as a library line, from the grid's cells.
cells=$(printf '%s\n' "$grid" | tr -d '|:.+' | tr -s "'-" ' ' | tr -s ' \n' '\n' | grep .)
[ "$(printf '%s\n' "$cells" | wc -l)" -eq 81 ] || fail "the grid does not hold 81 cells"
line=$(printf '%s\n' "$cells" | awk '{ s = ""; for (d = 1; d <= 9; d++) s = s (index($0, d) ? d : "."); printf "%s", s }')
deleted=$(printf '%s\n' "$cells" | awk -v easy="$EASY_LINE" '{
    if (substr(easy, NR, 1) == ".")
        for (d = 1; d <= 9; d++) if (!index($0, d)) printf "%d%d%d ", d, int((NR - 1) / 9) + 1, (NR - 1) % 9 + 1 }')
library=":0000:x:${EASY_LINE}:${deleted% }::"

for form in grid line library; do
    click $BLANK
    clipboard "${!form}"
    key ctrl+v
    board_shot "pasted-$form"
    n=$(differing played "pasted-$form")
    [ "$n" = 0 ] || fail "the pasted $form lays a board $n pixels off the copied one"
done

# A grid one cell short: a message, and the board stays as it was.
clipboard "$(printf '%s\n' "$grid" | sed '2s/| 5 /|   /')"
key ctrl+v
timeout 10 xdotool search --sync --onlyvisible --name '^Zarvick$' >/dev/null ||
    fail "no message for a grid of 80 cells"
key Return
board_shot refused
n=$(differing played refused)
[ "$n" = 0 ] || fail "a refused grid changed $n pixels of the board"
echo "e2e positions: ok"
