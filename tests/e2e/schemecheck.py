#!/usr/bin/python3
"""Checks a screenshot of a dark or high-contrast window against one of the same board in the
classic scheme.

usage: schemecheck.py CLASSIC.png SCHEMED.png WIN_X WIN_Y S SCHEME

SCHEME is dark, contrast or contrast-dark; S the compact layout's size factor, or 0 for the
designed one. What each candidate is (plain, excluded, struck, marked by the filter) is read off
the classic screenshot as a player reads it: black, yellow or white ink, on the face or on the
filter's blue. The schemed screenshot must then meet, for every candidate and entered digit:

- dark: plain ink and digits 7:1 or more against the face, 4.5:1 on the filter's fill;
  excluded and struck ink between 1.4:1 and 3:1, and the two told apart, as are the filter's
  fill from the face, under simulated deuteranopia and protanopia;
- contrast, contrast-dark: plain ink and digits 12:1 or more, excluded and struck 3:1 or more
  and fainter than plain, and struck digits crossed out: more ink than the same digit plain.
"""
import math
import sys

from PIL import Image

from filtercheck import geometry

# Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
SIMULATIONS = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
}
# The classic scheme's yellow and white ink lie 89 apart under these simulations, its fill and
# face 38; anything under this reads as one colour.
APART = 15


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def lab(rgb_linear):
    r, g, b = rgb_linear
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def apart(a, b):
    """The least colour difference (CIE76) of a and b as each simulation shows them."""
    def seen(rgb, m):
        lin = [linear(c) for c in rgb]
        return [min(max(sum(m[i][j] * lin[j] for j in range(3)), 0), 1) for i in range(3)]
    return min(math.dist(lab(seen(a, m)), lab(seen(b, m))) for m in SIMULATIONS.values())


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b))


def kind_of(ink):
    """A classic candidate's ink as a player names it."""
    return min((("plain", (0, 0, 0)), ("excluded", (255, 255, 0)), ("struck", (255, 255, 255))),
               key=lambda k: distance(ink, k[1]))[0]


def inked(shot, box):
    """The ground (the corner inside the bevels), the ink (the pixel farthest from it) and the
    pixels that are ink rather than ground."""
    x0, y0, x1, y1 = box
    ground = shot.getpixel((x0 + 2, y0 + 2))
    pixels = [(shot.getpixel((x, y)), (x, y)) for y in range(y0 + 2, y1 - 2)
              for x in range(x0 + 2, x1 - 2)]
    ink = max(pixels, key=lambda p: distance(p[0], ground))[0]
    reach = distance(ink, ground)
    mask = {xy for rgb, xy in pixels if reach and distance(rgb, ground) * 4 > reach}
    return ground, ink, mask


def main():
    classic_path, schemed_path, win_x, win_y, s, scheme = sys.argv[1:7]
    win_x, win_y, s = int(win_x), int(win_y), int(s)
    classic = Image.open(classic_path).convert("RGB")
    schemed = Image.open(schemed_path).convert("RGB")
    g = geometry(s)
    # The face is the window's commonest colour in every scheme.
    face_classic = max(classic.getcolors(1 << 24))[1]
    face = max(schemed.getcolors(1 << 24))[1]
    high = scheme != "dark"
    problems = []
    seen = {"plain": [], "excluded": [], "struck": [], "filtered": [], "digit": []}
    plain_masks = {}
    struck = []

    for r in range(9):
        for c in range(9):
            cx = win_x + g["blocks"][c // 3] + 2 + g["cells"][c % 3]
            cy = win_y + g["blocks_down"][r // 3] + 2 + g["cells"][r % 3]
            cell_box = (cx + 5, cy + 5, cx + g["cell"] - 5, cy + g["cell"] - 5)
            corner = (cx + g["cands_x"][0] + g["cand_w"] - 1, cy + g["cands_y"][0] + g["cand_h"] - 1)
            if classic.getpixel(corner) != (64, 64, 64):
                # No dark shadow at the first candidate's corner: the cell holds a digit.
                ground, ink, _ = inked(schemed, cell_box)
                kind = "digit" if ground == face else "filtered"
                seen[kind].append((f"row {r + 1}, column {c + 1}'s digit", ground, ink))
                continue
            for d in range(1, 10):
                x = cx + g["cands_x"][(d - 1) % 3]
                y = cy + g["cands_y"][(d - 1) // 3]
                box = (x, y, x + g["cand_w"], y + g["cand_h"])
                c_ground, c_ink, _ = inked(classic, box)
                kind = kind_of(c_ink)
                ground, ink, mask = inked(schemed, box)
                where = f"row {r + 1}, column {c + 1}, candidate {d}"
                if c_ground != face_classic:
                    seen["filtered"].append((where, ground, ink))
                    continue
                seen[kind].append((where, ground, ink))
                if kind == "plain":
                    plain_masks.setdefault(d, mask)
                elif kind == "struck":
                    struck.append((where, d, mask))

    def require(kind, low, high_bound=None, what=""):
        for where, ground, ink in seen[kind]:
            ratio = contrast(ink, ground)
            if ratio < low or (high_bound is not None and ratio > high_bound):
                problems.append(f"{where} ({kind}{what}): ink {ink} on {ground} at {ratio:.2f}:1, "
                                f"want {low}" + (f" to {high_bound}" if high_bound else " or more"))

    for kind in ("plain", "excluded", "struck"):
        if not seen[kind]:
            problems.append(f"no {kind} candidate on the board to check")
    if high:
        require("plain", 12)
        require("digit", 12)
        require("excluded", 3)
        require("struck", 3)
        plain_ratio = min(contrast(i, gr) for _, gr, i in seen["plain"]) if seen["plain"] else 0
        for kind in ("excluded", "struck"):
            for where, ground, ink in seen[kind]:
                if contrast(ink, ground) >= plain_ratio:
                    problems.append(f"{where} ({kind}) reads as strongly as plain")
        for where, d, mask in struck:
            plain_mask = plain_masks.get(d)
            if plain_mask is not None and len(mask) < len(plain_mask) + 5:
                problems.append(f"{where} is struck but not crossed out: {len(mask)} ink "
                                f"pixels, a plain {d} has {len(plain_mask)}")
    else:
        require("plain", 7)
        require("digit", 7)
        require("excluded", 1.4, 3)
        require("struck", 1.4, 3)
        require("filtered", 4.5, what=" on the filter's fill")
        pairs = [(e[2], t[2]) for e in seen["excluded"][:3] for t in seen["struck"][:3]]
        for excluded_ink, struck_ink in pairs:
            if apart(excluded_ink, struck_ink) < APART:
                problems.append(f"excluded {excluded_ink} and struck {struck_ink} look alike "
                                f"to a red-green colour-blind player")
        for where, ground, _ in seen["filtered"][:3]:
            if apart(ground, face) < APART:
                problems.append(f"{where}: the filter's fill {ground} looks like the face {face}")
    if not seen["filtered"] and not high:
        problems.append("no candidate marked by the filter to check")
    # The least contrast of each kind, as the README's table gives it.
    print(f"{scheme}: " + ", ".join(
        f"{kind} {min(contrast(i, gr) for _, gr, i in seen[kind]):.2f}:1"
        for kind in ("plain", "digit", "excluded", "struck", "filtered") if seen[kind]))
    for p in problems[:20]:
        print(p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
