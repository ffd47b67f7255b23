#!/usr/bin/python3
"""Pictures the reader once misread, rendered here by the screenshot renderer and read by the
helper program as the game runs it: each must read exactly what it shows, or be refused as no
Sudoku. Run: rendered_pictures.py HELPER"""
import io
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench", "picture"))
import photo_crops  # noqa: E402
import render_screenshots as rs  # noqa: E402

HELPER = sys.argv.pop(1) if len(sys.argv) > 1 else None

# (what, seed, index, style or None for the benchmark's styles in turn, quarter turns clockwise)
EXACT = [
    ("small cells amid a page of text, no block of a larger grid", 5, 88, None, 0),
    ("upside down, as sure of a 6 read as 9 as of the 6", 6, 3, None, 2),
    ("upside down, turned digits as many as upright", 6, 21, None, 2),
    ("upside down, on a page", 6, 48, None, 2),
    ("a dark grid of 20 px cells in a 2560 px page, lost when scaled down", 21, 0, "dark_small", 0),
    ("the same beside tables of digits", 21, 5, "dark_small", 0),
]
# (what, seed, index, the crop of photo_crops.py, the answer: its cells or the refusal)
CROPS = [
    ("cropped to its outline", 1, 4, "outline", None),
    ("2 % into the top border: the top line gone", 1, 4, "inset-top", None),
    ("half a column into the left: cut off, not read shifted", 1, 4, "halfrow-left",
     "refused cut-off-left"),
]
NO_SUDOKU = [
    ("a crossword on a page, whole taken for nine cells a side", 11, 0, "crossword"),
    ("a crossword", 11, 18, "crossword"),
    ("a crossword with a thick frame", 11, 30, "crossword"),
    ("graph paper", 11, 41, "lattice"),
    ("graph paper on a dark page", 11, 47, "lattice"),
]


def read(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG")
    out = subprocess.run([HELPER], input=buffer.getvalue(), capture_output=True, timeout=20,
                         check=True).stdout.decode()
    return out.split("\n")[0]


class RenderedPictures(unittest.TestCase):
    def test_each_reads_exactly_what_it_shows(self):
        rs.check_fonts()
        for what, seed, index, style, quarters in EXACT:
            with self.subTest(what):
                image, shown, _, _ = rs.render_one(seed, index, [style] if style else rs.STYLES)
                for _ in range(quarters):
                    image = image.transpose(rs.Image.ROTATE_270)
                want = "".join(str(d) if d else "." for row in shown for d in row)
                self.assertEqual(read(image), "cells " + want)

    def test_each_crop_reads_whole_or_is_refused_as_cut_off(self):
        rs.check_fonts()
        for what, seed, index, kind, answer in CROPS:
            with self.subTest(what):
                image, shown, _, g = rs.render_one(seed, index)
                xs, ys = [x for x, _ in g["corners"]], [y for _, y in g["corners"]]
                box = (min(xs), min(ys), max(xs), max(ys))
                cut = dict(photo_crops.crops(box, box))[kind]
                want = "cells " + "".join(str(d) if d else "." for row in shown for d in row)
                self.assertEqual(read(image.crop(tuple(round(v) for v in cut))), answer or want)

    def test_each_lattice_that_is_no_sudoku_is_refused(self):
        rs.check_fonts()
        for what, seed, index, style in NO_SUDOKU:
            with self.subTest(what):
                self.assertEqual(read(rs.render_negative(style, seed, index)), "nogrid")


if __name__ == "__main__":
    unittest.main()
