#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# render_icons.sh: makes every icon file in this folder from the two
# drawings, with Debian's python3-pil, librsvg2-bin and icoutils: the pixel
# drawings at 16 to 32 pixels from make_icon.py, the larger sizes rendered
# from velbrask.svg, and velbrask.ico for Windows (16 to 32 pixels in 16
# colours, 40 to 64 in true colour, 256 stored as PNG, as Windows expects),
# and the web app's: 192 and 512 pixels, a maskable one that a phone may cut
# to any shape, and an Apple touch icon, both on an opaque ground.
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
rsvg-convert --width=192 --height=192 velbrask.svg --output=velbrask-192.png
rsvg-convert --width=512 --height=512 velbrask.svg --output=velbrask-512.png

# The drawing on the page's caption blue, at the given share of the side: a
# maskable icon keeps it within the central circle of 80 % that a phone's
# mask always leaves.
on_ground() {
    local side=$1 share=$2 output=$3
    local inner=$((side * share / 100)) drawing
    drawing=$(base64 --wrap=0 velbrask.svg)
    cat >"$work/ground.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$side" height="$side" viewBox="0 0 $side $side">
  <rect width="$side" height="$side" fill="#1d4f91"/>
  <image x="$(((side - inner) / 2))" y="$(((side - inner) / 2))" width="$inner" height="$inner"
         href="data:image/svg+xml;base64,$drawing"/>
</svg>
SVG
    rsvg-convert "$work/ground.svg" --output="$output"
}
on_ground 512 56 velbrask-maskable-512.png
on_ground 180 80 velbrask-apple-touch-180.png
