#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Draws the program's 32 x 32, 16-colour icon: a calendar page with one
marked sale day. Writes velbrask.png (the Qt window and the desktop's icon
theme) and velbrask.ico (Windows), and the same picture for the icon theme's
other sizes: velbrask-N.png, scaled by the area each pixel covers, and
velbrask.svg, one square per pixel."""
import math
import struct
import zlib
from pathlib import Path

PALETTE = {  # the standard 16-colour palette, the colours this icon uses
    "k": (0x00, 0x00, 0x00), "R": (0x80, 0x00, 0x00), "e": (0x00, 0x80, 0x00),
    "n": (0x00, 0x00, 0x80), "G": (0x80, 0x80, 0x80), "g": (0xC0, 0xC0, 0xC0),
    "r": (0xFF, 0x00, 0x00), "l": (0x00, 0xFF, 0x00), "y": (0xFF, 0xFF, 0x00),
    "w": (0xFF, 0xFF, 0xFF),
}
SIZE = 32


def draw():
    px = [["." for _ in range(SIZE)] for _ in range(SIZE)]

    def rect(x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = c

    rect(3, 5, 29, 30, "k")          # page outline
    rect(4, 6, 28, 29, "w")          # page
    rect(4, 6, 28, 11, "r")          # header
    rect(4, 11, 28, 11, "R")
    for x in (9, 22):                # binder rings
        rect(x, 2, x + 1, 8, "G")
        rect(x, 2, x + 1, 2, "k")
    for row in range(4):             # day cells
        for col in range(5):
            x, y = 6 + col * 4 + (col // 2) * 1, 14 + row * 4
            rect(x, y, x + 2, y + 2, "g")
    rect(17, 22, 21, 26, "y")        # the sale day
    rect(17, 22, 21, 22, "k")
    for i, (x, y) in enumerate([(17, 25), (18, 26), (19, 25), (20, 24), (21, 23), (22, 22), (23, 21)]):
        rect(x, y, x + 1, y + 1, "e" if i % 2 else "l")
    rect(5, 30, 29, 30, "G")         # shadow
    rect(29, 6, 29, 30, "G")
    return ["".join(r) for r in px]


def write_ico(rows, path):
    colours = list(PALETTE.values()) + [(0, 0, 0)] * (16 - len(PALETTE))
    index = {c: i for i, c in enumerate(PALETTE)}
    xor = bytearray()
    for row in reversed(rows):       # bottom-up, two pixels a byte
        for x in range(0, SIZE, 2):
            hi, lo = (index.get(row[x + i], 0) for i in (0, 1))
            xor.append(hi << 4 | lo)
    mask = bytearray()
    for row in reversed(rows):       # 1 bit a pixel, rows padded to 32 bits
        bits = 0
        for x, c in enumerate(row):
            bits |= (c == ".") << (31 - x)
        mask += bits.to_bytes(4, "big")
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    path.write_bytes(directory + image)


def write_png(rows, path):
    used = sorted({c for r in rows for c in r} - {"."})
    index = {c: i + 1 for i, c in enumerate(used)}  # entry 0 is transparent
    palette = b"\0\0\0" + b"".join(bytes(PALETTE[c]) for c in used)
    raw = b"".join(b"\0" + bytes(index.get(c, 0) for c in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
                     + chunk(b"PLTE", palette) + chunk(b"tRNS", b"\0")
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_rgba_png(pixels, size, path):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in pixels[y * size:(y + 1) * size]) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def scaled(rows, size):
    """Each target pixel averages the source pixels it covers, by area, with
    colours weighted by their opacity."""
    pixels = []
    step = SIZE / size
    for ty in range(size):
        for tx in range(size):
            x0, x1, y0, y1 = tx * step, (tx + 1) * step, ty * step, (ty + 1) * step
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(int(y0), min(SIZE, math.ceil(y1))):
                for sx in range(int(x0), min(SIZE, math.ceil(x1))):
                    area = (min(x1, sx + 1) - max(x0, sx)) * (min(y1, sy + 1) - max(y0, sy))
                    c = rows[sy][sx]
                    if area <= 0 or c == ".":
                        continue
                    r, g, b = PALETTE[c]
                    total = [total[0] + r * area, total[1] + g * area, total[2] + b * area, total[3] + area]
            alpha = total[3] / (step * step)
            rgb = [round(v / total[3]) if total[3] else 0 for v in total[:3]]
            pixels.append((*rgb, round(alpha * 255)))
    return pixels


def write_svg(rows, path):
    squares = []
    for y, row in enumerate(rows):
        x = 0
        while x < SIZE:
            c = row[x]
            run = 1
            while x + run < SIZE and row[x + run] == c:
                run += 1
            if c != ".":
                squares.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="#{"%02x%02x%02x" % PALETTE[c]}"/>')
            x += run
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                    f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n'
                    + "\n".join(squares) + "\n</svg>\n", encoding="utf-8")


THEME_SIZES = (16, 24, 48, 64, 128, 256)

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    rows = draw()
    write_ico(rows, here / "velbrask.ico")
    write_png(rows, here / "velbrask.png")
    for size in THEME_SIZES:
        write_rgba_png(scaled(rows, size), size, here / f"velbrask-{size}.png")
    write_svg(rows, here / "velbrask.svg")
