#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# render_icons.sh: makes every icon file in this folder from the two
# drawings, with Debian's python3-pil, librsvg2-bin and icoutils: the pixel
# drawings at 16 to 32 pixels from make_icon.py, the larger sizes rendered
# from velbrask.svg, and velbrask.ico for Windows (16 to 32 pixels in 16
# colours, 40 to 64 in true colour, 256 stored as PNG, as Windows expects),
# and each file that icons.txt names, as it says.
# The same tools give the same bytes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 make_icon.py "$work"
for size in 40 48 64 256; do
    rsvg-convert --width="$size" --height="$size" velbrask.svg --output="$work/velbrask-$size.png"
done
icotool --create --output=velbrask.ico \
    --bit-depth=4 "$work"/velbrask-{16,20,24,32}.png \
    --bit-depth=32 "$work"/velbrask-{40,48,64}.png \
    --raw="$work/velbrask-256.png"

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
# Each file of icons.txt, as it says it is drawn.
while read -r name side drawn _; do
    case "$drawn" in
    pixels) cp "$work/velbrask-$side.png" "$name" ;;
    svg) rsvg-convert --width="$side" --height="$side" velbrask.svg --output="$name" ;;
    ground:*) on_ground "$side" "${drawn#ground:}" "$name" ;;
    *) echo "render_icons.sh: $name is drawn as $drawn, which nothing here knows" >&2; exit 1 ;;
    esac
done < <(grep -v '^#' icons.txt)
