#!/usr/bin/python3
"""Checks a screenshot of a dark or high-contrast window against the classic one of the same
board. usage: schemecheck.py CLASSIC.png SCHEMED.png WIN_X WIN_Y S SCHEME

SCHEME is dark, contrast or contrast-dark; S the compact size factor, or 0. What each candidate
is (plain, excluded, struck, on the filter's fill) is read off the classic screenshot as a
player reads it; in the schemed one, against its ground:
- dark: plain ink and digits 7:1 or more, 4.5:1 on the filter's fill; excluded and struck ink
  1.4:1 to 3:1, and the two told apart, as the fill is from the face, under simulated
  deuteranopia and protanopia;
- contrast, contrast-dark: plain ink and digits 12:1 or more, excluded and struck 3:1 or more
  but fainter than plain, and a struck digit crossed out: more ink than the same digit plain.
Prints the least contrast of each kind.
"""
import math
import sys

from PIL import Image

from filtercheck import geometry

# Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
SIMULATIONS = (
    ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
     (-0.01182, 0.04294, 0.968881)),
    ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
     (-0.003882, -0.048116, 1.051998)),
)
# CIELAB distance under both simulations: the classic yellow and white ink lie 89 apart, the
# filter's fill and the face 38.
APART = 15


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def contrast(a, b):
    lum = [0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]) for c in (a, b)]
    return (max(lum) + 0.05) / (min(lum) + 0.05)


def apart(a, b):
    def lab(rgb, m):
        r, g, b = (min(max(sum(m[i][j] * linear(rgb[j]) for j in range(3)), 0), 1)
                   for i in range(3))
        f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
        x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
        y = 0.2126 * r + 0.7152 * g + 0.0722 * b
        z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
        return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))
    return min(math.dist(lab(a, m), lab(b, m)) for m in SIMULATIONS)


def far(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b))


def inked(shot, x0, y0, x1, y1):
    """The ground inside the bevels, the ink (the pixel farthest from it) and the ink's pixels."""
    ground = shot.getpixel((x0 + 2, y0 + 2))
    pixels = [(shot.getpixel((x, y)), (x, y))
              for y in range(y0 + 2, y1 - 2) for x in range(x0 + 2, x1 - 2)]
    ink = max(pixels, key=lambda p: far(p[0], ground))[0]
    return ground, ink, {xy for rgb, xy in pixels if far(rgb, ground) * 4 > far(ink, ground) > 0}


def main():
    classic_path, schemed_path, win_x, win_y, s, scheme = sys.argv[1:7]
    win_x, win_y, s = int(win_x), int(win_y), int(s)
    classic = Image.open(classic_path).convert("RGB")
    schemed = Image.open(schemed_path).convert("RGB")
    g = geometry(s)
    # The face is the window's commonest colour in every scheme.
    face_classic, face = (max(i.getcolors(1 << 24))[1] for i in (classic, schemed))
    seen = {k: [] for k in ("plain", "digit", "excluded", "struck", "filtered")}
    plain_masks, struck = {}, []
    for r in range(9):
        for c in range(9):
            cx = win_x + g["blocks"][c // 3] + 2 + g["cells"][c % 3]
            cy = win_y + g["blocks_down"][r // 3] + 2 + g["cells"][r % 3]
            # A candidate's dark shadow at the first one's corner, or a cell that holds a digit.
            if classic.getpixel((cx + g["cands_x"][0] + g["cand_w"] - 1,
                                 cy + g["cands_y"][0] + g["cand_h"] - 1)) != (64, 64, 64):
                edge = g["cell"] - 5
                ground, ink, _ = inked(schemed, cx + 5, cy + 5, cx + edge, cy + edge)
                seen["digit" if ground == face else "filtered"].append(
                    (f"row {r + 1}, column {c + 1}", ground, ink))
                continue
            for d in range(1, 10):
                x, y = cx + g["cands_x"][(d - 1) % 3], cy + g["cands_y"][(d - 1) // 3]
                box = (x, y, x + g["cand_w"], y + g["cand_h"])
                classic_ground, classic_ink, _ = inked(classic, *box)
                kind = min((("plain", (0, 0, 0)), ("excluded", (255, 255, 0)),
                            ("struck", (255, 255, 255))), key=lambda k: far(classic_ink, k[1]))[0]
                if classic_ground != face_classic:
                    kind = "filtered"
                ground, ink, mask = inked(schemed, *box)
                where = f"row {r + 1}, column {c + 1}, candidate {d}"
                seen[kind].append((where, ground, ink))
                if kind == "plain":
                    plain_masks.setdefault(d, mask)
                elif kind == "struck":
                    struck.append((where, d, mask))

    high = scheme != "dark"
    faint = (3, None) if high else (1.4, 3)
    bounds = {"plain": (12 if high else 7, None), "digit": (12 if high else 7, None),
              "excluded": faint, "struck": faint, "filtered": (4.5, None)}
    problems = [f"no {kind} on the board to check" for kind in seen if not seen[kind]]
    for kind, (low, high_bound) in bounds.items():
        for where, ground, ink in seen[kind]:
            ratio = contrast(ink, ground)
            if ratio < low or (high_bound and ratio > high_bound):
                problems.append(f"{where} ({kind}): {ink} on {ground} at {ratio:.2f}:1, want {low}"
                                + (f" to {high_bound}" if high_bound else " or more"))
    least = {kind: min((contrast(i, gr) for _, gr, i in seen[kind]), default=0) for kind in seen}
    if high:
        problems += [f"{kind} reads as strongly as plain" for kind in ("excluded", "struck")
                     if any(contrast(i, gr) >= least["plain"] for _, gr, i in seen[kind])]
        problems += [f"{where} is struck but not crossed out" for where, d, mask in struck
                     if d in plain_masks and len(mask) < len(plain_masks[d]) + 5]
    else:
        problems += [f"excluded {e[2]} and struck {t[2]} look alike to a colour-blind player"
                     for e in seen["excluded"][:3] for t in seen["struck"][:3]
                     if apart(e[2], t[2]) < APART]
        problems += [f"{where}: the filter's fill {gr} looks like the face"
                     for where, gr, _ in seen["filtered"][:3] if apart(gr, face) < APART]
    print(f"{scheme}: " + ", ".join(f"{kind} {least[kind]:.2f}:1" for kind in seen))
    for p in problems[:20]:
        print(p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
