#!/usr/bin/python3
"""Photos cropped to their puzzle as a player crops them in a phone's photo editor, from each
photo's grid outline (outlines.csv: the corners top-left, top-right, bottom-right, bottom-left, in
the photo as it is shown): to the outline's box, 2 % of the grid into one side (the border line
gone, every cell whole) and half a row into one side (a row cut off), on each side. Each crop gets
the photo's truth with its kind as the style, for picture_accuracy.

    photo_crops.py [--held-out | --training] PHOTOS OUT

Held out are every fourth photo in numeric order, as picture_accuracy --held-out takes them."""
import argparse
import csv
import os
import re

from PIL import Image, ImageOps

# The share of the grid's side each kind cuts into one side, beyond the outline's box.
KINDS = {"outline": 0.0, "inset": 0.02, "halfrow": 0.5 / 9}


def crops(box, inner):
    """(name, box) for each kind of crop of an outline's box (left, top, right, bottom). A row is
    cut off from the outline's innermost corner on that side, so that it is cut all along; the
    border goes from the box's edge, so that every cell stays whole."""
    width, height = box[2] - box[0], box[3] - box[1]
    yield "outline", box
    for kind in ("inset", "halfrow"):
        for side, edge, sign in (("top", 1, 1), ("right", 2, -1), ("bottom", 3, -1),
                                 ("left", 0, 1)):
            cut = list(box)
            start = inner[edge] if kind == "halfrow" else box[edge]
            cut[edge] = start + sign * KINDS[kind] * (height if edge % 2 else width)
            yield f"{kind}-{side}", tuple(cut)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--held-out", action="store_true")
    parser.add_argument("--training", action="store_true")
    parser.add_argument("photos")
    parser.add_argument("out")
    args = parser.parse_args()
    with open(os.path.join(args.photos, "outlines.csv")) as f:
        outlines = {row["filepath"]: [float(row[f"p{k}_{a}"]) for k in range(1, 5) for a in "xy"]
                    for row in csv.DictReader(f)}
    names = sorted((n for n in os.listdir(args.photos) if re.fullmatch(r"image\d+\.jpg", n)),
                   key=lambda n: int(re.sub(r"\D", "", n)))
    os.makedirs(args.out, exist_ok=True)
    for i, name in enumerate(names):
        held_out = i % 4 == 3
        if (args.held_out and not held_out) or (args.training and held_out) or name not in outlines:
            continue
        xs, ys = outlines[name][0::2], outlines[name][1::2]
        photo = ImageOps.exif_transpose(Image.open(os.path.join(args.photos, name))).convert("L")
        box = (max(0.0, min(xs)), max(0.0, min(ys)), min(photo.width, max(xs)),
               min(photo.height, max(ys)))
        # The innermost of the two corners on each side: left, top, right, bottom.
        inner = (max(xs[0], xs[3]), max(ys[0], ys[1]), min(xs[1], xs[2]), min(ys[2], ys[3]))
        with open(os.path.join(args.photos, name[:-4] + ".dat")) as f:
            truth = f.read().split("\n", 2)[2]
        stem = name[:-4]
        for kind, cut in crops(box, inner):
            out = os.path.join(args.out, f"{stem}-{kind}")
            photo.crop(tuple(round(v) for v in cut)).save(out + ".jpg", quality=92)
            with open(out + ".dat", "w") as f:
                f.write(f"style: {kind.split('-')[0]}\ncropped from {name}\n{truth}")


if __name__ == "__main__":
    main()
