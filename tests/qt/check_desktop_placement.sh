#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_desktop_placement.sh PROGRAM DESKTOP_ENTRY: the window as a desktop
# shows it, on a display of its own. Under a reparenting window manager
# (openbox) whose panel space takes the top of the screen, the whole window,
# frame included, is centred on the whole screen from its first appearance,
# at Qt's scale 1 and 2, and its WM_CLASS is the desktop entry's
# StartupWMClass. With no window manager, the window is centred as it is.
set -euo pipefail
program="$1" entry="$2"
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
begin_desktop_test
export QT_QPA_PLATFORM=xcb
width=1024 height=768

client_area() {  # prints x y width height of the window's client area
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}

# start_window [NAME=VALUE...]: sets window to the program's window once it shows.
start_window() {
    start_in_background "$scratch" program env "$@" "$program"
    window=$(window_of "$(cat "$scratch/program.pid")")
    [[ -n "$window" ]] || { echo "FAIL the window did not show" >&2; exit 1; }
}

within_two_pixels_of_centre() {  # left top width height
    local twice_x=$(($1 * 2 + $3 - width)) twice_y=$(($2 * 2 + $4 - height))
    ((${twice_x#-} <= 4 && ${twice_y#-} <= 4))
}

# With openbox and 40 pixels at the top kept free for a panel.
start_virtual_display "$scratch" ${width}x${height}
cat > "$scratch/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>40</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
start_openbox "$scratch" --config-file "$scratch/rc.xml"
# The frame is the window manager's, in the screen's pixels; Qt's scale
# must not change where it lands.
for scale in 1 2; do
    start_window QT_SCALE_FACTOR=$scale
    read -r x y w h < <(client_area)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    ((top > 0)) || fail "scale $scale: openbox drew no title bar: extents $left $right $top $bottom"
    frame=($((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)))
    within_two_pixels_of_centre "${frame[@]}" ||
        fail "scale $scale: frame ${frame[*]} is not centred on the ${width}x${height} screen"
    echo "scale $scale: frame ${frame[*]} on ${width}x${height}"
    # Not a wait: a window that places itself late does so within moments
    # of showing, and this is the time it has to give itself away.
    sleep 1
    read -r x2 y2 _ _ < <(client_area)
    [[ "$x2 $y2" == "$x $y" ]] || fail "scale $scale: the window moved from $x,$y to $x2,$y2 after it showed"
    wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "[^"]*", "\([^"]*\)"/\1/')
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ -n "$startup_class" && "$wm_class" == "$startup_class" ]] ||
        fail "WM_CLASS class '$wm_class', desktop entry StartupWMClass '$startup_class'"
    stop_process "$scratch" program
done
stop_started "$scratch"

# With no window manager there is no frame.
start_virtual_display "$scratch" ${width}x${height}
start_window
read -r x y w h < <(client_area)
within_two_pixels_of_centre "$x" "$y" "$w" "$h" || fail "window $x $y $w $h is not centred without a window manager"
exit $failed
