#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# render_icons.sh: makes every icon file in this folder from the two
# drawings, with Debian's python3-pil, librsvg2-bin and icoutils: the pixel
# drawings at 16 to 32 pixels from make_icon.py, the larger sizes rendered
# from velbrask.svg, and velbrask.ico for Windows (16 to 32 pixels in 16
# colours, 40 to 64 in true colour, 256 stored as PNG, as Windows expects).
# The same tools give the same bytes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 make_icon.py "$work"
for size in 40 48 64 128 256; do
    rsvg-convert --width="$size" --height="$size" velbrask.svg --output="$work/velbrask-$size.png"
done
icotool --create --output=velbrask.ico \
    --bit-depth=4 "$work"/velbrask-{16,20,24,32}.png \
    --bit-depth=32 "$work"/velbrask-{40,48,64}.png \
    --raw="$work/velbrask-256.png"
for size in 16 24 32 48 64 128 256; do
    cp "$work/velbrask-$size.png" .
done
