#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Draws the program's icon, a calendar page with one marked sale day: by
hand, pixel by pixel in the 16-colour palette, at 16, 20, 24 and 32 pixels
(velbrask-N.png; 32 is the window's main icon), where a scaled drawing
would blur. render_icons.sh renders velbrask.svg, the drawing for every
larger size, and assembles the Windows icon. Run with Debian's python3-pil:
/usr/bin/python3 make_icon.py DIR writes the small sizes into DIR."""
import sys
from pathlib import Path

from PIL import Image

PALETTE = {  # the standard 16-colour palette, the colours this icon uses
    "k": (0x00, 0x00, 0x00), "R": (0x80, 0x00, 0x00), "e": (0x00, 0x80, 0x00),
    "G": (0x80, 0x80, 0x80), "g": (0xC0, 0xC0, 0xC0), "r": (0xFF, 0x00, 0x00),
    "l": (0x00, 0xFF, 0x00), "y": (0xFF, 0xFF, 0x00), "w": (0xFF, 0xFF, 0xFF),
}

# Each size drawn on its own grid: the page's outline (left, top, right,
# bottom, inclusive), the last row of its red header, the binder rings
# (left columns, width, top row), the day cells (left columns, top rows,
# side), the marked day (left, top, right, bottom) and its tick, pixel by
# pixel, alternating light and dark green.
SIZES = {
    16: dict(page=(1, 2, 14, 14), header=5, rings=((4, 10), 2, 0), cells=((3, 5, 7, 9, 11), (7, 9, 11), 1),
             day=(7, 8, 10, 11), tick=((7, 10), (8, 11), (9, 10), (10, 9), (11, 8))),
    20: dict(page=(2, 3, 18, 18), header=6, rings=((6, 13), 2, 1), cells=((4, 7, 10, 13), (8, 11, 14), 2),
             day=(10, 11, 13, 14), tick=((10, 13), (11, 14), (12, 13), (13, 12), (14, 11))),
    24: dict(page=(2, 4, 22, 22), header=8, rings=((7, 16), 2, 1), cells=((5, 8, 11, 14, 17), (10, 13, 16, 19), 2),
             day=(13, 15, 16, 18), tick=((13, 17), (14, 18), (15, 17), (16, 16), (17, 15))),
    32: dict(page=(3, 5, 29, 30), header=11, rings=((9, 22), 2, 2), cells=((6, 10, 15, 19, 24), (14, 18, 22, 26), 3),
             day=(17, 22, 21, 26), tick=((17, 25), (18, 26), (19, 25), (20, 24), (21, 23), (22, 22), (23, 21)),
             tick_side=2),
}


def draw(size, page, header, rings, cells, day, tick, tick_side=1):
    pixels = [["." for _ in range(size)] for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour

    left, top, right, bottom = page
    rect(left, top, right, bottom, "k")
    rect(left + 1, top + 1, right - 1, bottom - 1, "w")
    rect(left + 1, top + 1, right - 1, header, "r")
    rect(left + 1, header, right - 1, header, "R")
    ring_columns, ring_width, ring_top = rings
    for x in ring_columns:
        rect(x, ring_top, x + ring_width - 1, header - 3 if size > 16 else header - 2, "G")
        rect(x, ring_top, x + ring_width - 1, ring_top, "k")
    columns, rows, side = cells
    for y in rows:
        for x in columns:
            rect(x, y, x + side - 1, y + side - 1, "g")
    x0, y0, x1, y1 = day
    rect(x0, y0, x1, y1, "y")
    rect(x0, y0, x1, y0, "k")
    for i, (x, y) in enumerate(tick):
        rect(x, y, x + tick_side - 1, y + tick_side - 1, "e" if i % 2 else "l")
    # The shadow falls right and below, over the outline's edge.
    rect(left + 2, bottom, right, bottom, "G")
    rect(right, top + 1, right, bottom, "G")
    return pixels


def save(pixels, path):
    size = len(pixels)
    image = Image.new("RGBA", (size, size))
    image.putdata([(*PALETTE[c], 255) if c != "." else (0, 0, 0, 0) for row in pixels for c in row])
    image.save(path, optimize=True)


if __name__ == "__main__":
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    for size, drawing in SIZES.items():
        save(draw(size, **drawing), out / f"velbrask-{size}.png")
