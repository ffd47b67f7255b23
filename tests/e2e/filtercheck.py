#!/usr/bin/python3
"""Checks a screenshot with the digit filter on against one of the same board without it.

usage: filtercheck.py PLAIN.png FILTERED.png WHICH DIGITS WIN_X WIN_Y S

WHICH is the filtered digit, or 0 for the cells with two candidates; DIGITS the board's 81
characters as Ctrl+C copies them; S the compact layout's size factor, or 0 for the designed one.
What a cell can take is read off the plain screenshot as a player reads it: a candidate drawn in
black is viable, a yellow or white one is not. The filter must fill exactly the viable candidates
(and for WHICH 0 the faces of the cells with two of them), fill the faces of the cells that hold
the digit, and leave every other pixel as the plain screenshot has it.
"""
import sys

from PIL import Image

CANDIDATE_FILL = (128, 192, 255)
CELL_FILL = (96, 168, 240)
FACE = (212, 208, 200)


def geometry(s):
    """Cell and candidate places in the client area: block, cell and candidate offsets, sizes."""
    if s == 0:
        return dict(blocks=(5, 243, 482), blocks_down=(5, 242, 479), cells=(0, 76, 152),
                    cands_x=(2, 26, 50), cands_y=(3, 27, 51), cand_w=23, cand_h=22, cell=78)
    blocks = (5, 9 * s + 34, 18 * s + 63)
    return dict(blocks=blocks, blocks_down=blocks, cells=(0, 3 * s + 8, 6 * s + 16),
                cands_x=(2, s + 4, 2 * s + 6), cands_y=(3, s + 4, 2 * s + 6), cand_w=s,
                cand_h=s, cell=3 * s + 8)


def drawn_black(shot, g, x, y):
    """Whether the candidate whose corner is at (x, y) is drawn in black: viable, as a player
    reads it, where yellow and white ones are not."""
    return any(max(shot.getpixel((xx, yy))) < 80
               for yy in range(y + 2, y + g["cand_h"] - 2)
               for xx in range(x + 2, x + g["cand_w"] - 2))


def main():
    plain_path, filtered_path, which, digits, win_x, win_y, s = sys.argv[1:8]
    which, win_x, win_y, s = int(which), int(win_x), int(win_y), int(s)
    plain = Image.open(plain_path).convert("RGB")
    filtered = Image.open(filtered_path).convert("RGB")
    g = geometry(s)
    allowed = []  # rectangles that may differ
    problems = []

    def cell_origin(r, c):
        return (win_x + g["blocks"][c // 3] + 2 + g["cells"][c % 3],
                win_y + g["blocks_down"][r // 3] + 2 + g["cells"][r % 3])

    def viable(x, y):
        return drawn_black(plain, g, x, y)

    def expect(where, x, y, want):
        have = filtered.getpixel((x, y))
        if have != want:
            problems.append(f"{where}: have {have}, want {want}")

    marked = 0
    for r in range(9):
        for c in range(9):
            x0, y0 = cell_origin(r, c)
            name = f"row {r + 1}, column {c + 1}"
            held = digits[r * 9 + c]
            if held not in ".0":
                want = CELL_FILL if which != 0 and int(held) == which else FACE
                expect(name + "'s face", x0 + 6, y0 + 6, want)
                if want == CELL_FILL:
                    allowed.append((x0, y0, g["cell"], g["cell"]))
                    marked += 1
                continue
            places = []
            for d in range(1, 10):
                x = x0 + g["cands_x"][(d - 1) % 3]
                y = y0 + g["cands_y"][(d - 1) // 3]
                places.append((d, x, y, viable(x, y)))
            two = which == 0 and sum(v for _, _, _, v in places) == 2
            if two:
                allowed.append((x0, y0, g["cell"], g["cell"]))
                marked += 1
            for d, x, y, v in places:
                fill = v and (d == which or two)
                expect(f"{name}, candidate {d}", x + 2, y + 2, CANDIDATE_FILL if fill else FACE)
                if fill and which != 0:
                    allowed.append((x, y, g["cand_w"], g["cand_h"]))
                    marked += 1

    # Nothing outside the marks differs.
    width, height = plain.size
    inside = set()
    for x, y, w, h in allowed:
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                inside.add((xx, yy))
    a = plain.tobytes()
    b = filtered.tobytes()
    stray = 0
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            p = (i // 3) % width, (i // 3) // width
            if p not in inside:
                stray += 1
                if stray == 1:
                    problems.append(f"pixel {p[0] - win_x},{p[1] - win_y} of the client changed")
    if stray:
        problems.append(f"{stray} pixels changed outside the marks")
    if marked == 0:
        problems.append("nothing is marked, which proves nothing")
    for p in problems[:10]:
        print(p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
