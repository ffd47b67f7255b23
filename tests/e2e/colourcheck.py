#!/usr/bin/python3
"""Checks a screenshot with chain colours laid against one of the same board without them.

usage: colourcheck.py PLAIN.png COLOURED.png WIN_X WIN_Y S FILTER ROW,COLUMN,DIGIT,RGB...

Each ROW,COLUMN,DIGIT,RGB names a coloured candidate and the colour it must be filled with
(RGB as R/G/B). FILTER is the digit the filter is on, or - for none: a coloured candidate the
filter marks (viable, as the plain screenshot shows it) keeps its colour inside a ring of the
filter's blue. Every pixel of the client area outside the coloured candidates must be as in the
plain screenshot; the title above it names the pair in use.
"""
import sys

from PIL import Image

from filtercheck import CANDIDATE_FILL, drawn_black, geometry


def main():
    plain_path, coloured_path, win_x, win_y, s, which = sys.argv[1:7]
    win_x, win_y, s = int(win_x), int(win_y), int(s)
    plain = Image.open(plain_path).convert("RGB")
    coloured = Image.open(coloured_path).convert("RGB")
    g = geometry(s)
    problems = []
    inside = set()
    for candidate in sys.argv[7:]:
        r, c, d, rgb = candidate.split(",")
        r, c, d = int(r) - 1, int(c) - 1, int(d)
        want = tuple(int(v) for v in rgb.split("/"))
        x = win_x + g["blocks"][c // 3] + 2 + g["cells"][c % 3] + g["cands_x"][(d - 1) % 3]
        y = win_y + g["blocks_down"][r // 3] + 2 + g["cells"][r % 3] + g["cands_y"][(d - 1) // 3]
        marked = which != "-" and int(which) == d and drawn_black(plain, g, x, y)
        ring = CANDIDATE_FILL if marked else want
        for where, px, want_here in (("ring", (x + 2, y + 2), ring), ("fill", (x + 4, y + 4), want)):
            have = coloured.getpixel(px)
            if have != want_here:
                problems.append(f"row {r + 1}, column {c + 1}, candidate {d}'s {where}: "
                                f"have {have}, want {want_here}")
        for yy in range(y, y + g["cand_h"]):
            for xx in range(x, x + g["cand_w"]):
                inside.add((xx, yy))
    width = plain.size[0]
    a, b = plain.tobytes(), coloured.tobytes()
    stray = [((i // 3) % width - win_x, (i // 3) // width - win_y) for i in range(0, len(a), 3)
             if a[i:i + 3] != b[i:i + 3] and (i // 3) // width >= win_y
             and ((i // 3) % width, (i // 3) // width) not in inside]
    if stray:
        problems.append(f"{len(stray)} pixels changed outside the coloured candidates, "
                        f"the first at {stray[0]} of the client")
    for p in problems[:10]:
        print(p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
