# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""/usr/bin/python3 check_icons.py ICON_DIR: the icons as Windows and the
desktop's icon theme take them. velbrask.ico holds 16 to 256 pixels, the 32
pixel main icon in 16 colours, and 256 stored as PNG; each PNG of the
icons' table has its size; the large icons are drawn for their size, not a
32-pixel picture scaled up, whether blocky (scaled by nearest pixel or by
area) or blurred."""
import io
import struct
import sys
from pathlib import Path

from PIL import Image

SMALL = 32
failures = []


def fail(message):
    failures.append(message)


def ico_entries(path):
    """(width, height, colours, bits per pixel, image bytes) of each entry."""
    data = path.read_bytes()
    reserved, kind, count = struct.unpack_from("<HHH", data)
    if (reserved, kind) != (0, 1):
        sys.exit(f"{path} is not an icon file")
    entries = []
    for index in range(count):
        width, height, colours, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        entries.append((width or 256, height or 256, colours, bits, data[offset:offset + size]))
    return entries


def uniform_blocks(image):
    """The share of the picture's blocks, each what one pixel of a 32-pixel
    picture would cover, that are one colour."""
    image = image.convert("RGBA")
    side = image.width // SMALL
    pixels = image.load()
    uniform = drawn = 0
    for top in range(0, image.height, side):
        for left in range(0, image.width, side):
            block = {pixels[left + x, top + y] for y in range(side) for x in range(side)}
            if any(colour[3] for colour in block):
                drawn += 1
                uniform += len(block) == 1
    return uniform / drawn


def finer_than_small(image):
    """The share of pixels that a 32-pixel picture, scaled back up, misses by
    more than a trace: edges and shading drawn at the full size."""
    image = image.convert("RGBA")
    again = image.resize((SMALL, SMALL), Image.BOX).resize(image.size, Image.BILINEAR)
    differences = [max(abs(a - b) for a, b in zip(p, q)) for p, q in zip(image.getdata(), again.getdata())]
    return sum(d >= 48 for d in differences) / len(differences)


def check_drawn_for_its_size(name, image):
    if uniform_blocks(image) > 0.5:
        fail(f"{name} is a small picture scaled up: its {image.width // SMALL}-pixel blocks are one colour each")
    if finer_than_small(image) < 0.1:
        fail(f"{name} holds no more than a 32-pixel picture: a smooth scaling of one")


folder = Path(sys.argv[1])
entries = ico_entries(folder / "velbrask.ico")
sizes = [width for width, height, *_ in entries if width == height]
if sorted(sizes) != [16, 20, 24, 32, 40, 48, 64, 256] or len(sizes) != len(entries):
    fail(f"velbrask.ico holds {[(w, h) for w, h, *_ in entries]}, not square 16, 20, 24, 32, 40, 48, 64 and 256")
for width, _, colours, bits, image in entries:
    png = image.startswith(b"\x89PNG\r\n\x1a\n")
    if width == 256:
        if not png:
            fail("velbrask.ico's 256-pixel entry is not stored as PNG")
        else:
            check_drawn_for_its_size("velbrask.ico's 256-pixel entry", Image.open(io.BytesIO(image)))
    elif png:
        fail(f"velbrask.ico's {width}-pixel entry is PNG, which Windows before Vista cannot read")
    if width == 32 and (colours, bits) != (16, 4):
        fail(f"the 32-pixel main icon has {colours} colours at {bits} bits, not 16 at 4")

# Each file of the icons' table, at its side; a large one drawn from the
# drawing, for its size.
for name, side, drawn, _ in (line.split() for line in (folder / "icons.txt").read_text(encoding="utf-8").splitlines()
                             if line and not line.startswith("#")):
    image = Image.open(folder / name)
    if image.size != (int(side), int(side)):
        fail(f"{name} is {image.size}, not {side} pixels a side")
    elif drawn == "svg" and int(side) >= 128:
        check_drawn_for_its_size(name, image)

for message in failures:
    print(f"FAIL {message}", file=sys.stderr)
sys.exit(1 if failures else 0)
