#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_native_wayland.sh PROGRAM DESKTOP_ENTRY EXPECTED_REPORT: the window
# natively on a Wayland compositor (weston, its X11 backend on a display of
# its own, so that a real key reaches it), at output scale 1 and 2. From the
# protocol the program spoke: its title, the desktop entry's id as its
# application id, a fixed size. After a real Space, the box holds the whole
# report with the caret before the first date, as a screen reader reads it.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
program="$1" entry="$2" expected="$3"
begin_desktop_test
start_virtual_display "$scratch" 1280x1024
start_openbox "$scratch"
start_session_bus "$scratch"
start_accessibility_bus "$scratch"
reader() {
    timeout 20 /usr/bin/python3 "$here/screen_reader.py" "$1" "$(cat "$scratch/program.pid")"
}
compositor_window() {
    xdotool search --class '^Weston Compositor$' 2>/dev/null | head -1
}

# What the program gave the request of that object last, in the protocol it
# has finished writing; libwayland writes the object as xdg_toplevel@21 or,
# from 1.23, as xdg_toplevel#21.
request() {
    sed -n "s/.*$1[@#][0-9]*\\.$2(\\(.*\\))\$/\\1/p" "$protocol" | tail -1
}

for scale in 1 2; do
    socket="velbrask-$scale" protocol="$scratch/protocol-$scale"
    start_in_background "$scratch" weston weston --backend=x11-backend.so --socket="$socket" --idle-time=0 \
        --log="$scratch/weston-$scale.log" --scale="$scale" --width=900 --height=700
    compositor=
    for _ in $(seq 200); do
        [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && compositor=$(compositor_window) && [[ -n "$compositor" ]] && break
        sleep 0.1
    done
    [[ -n "$compositor" ]] || { fail "scale $scale: weston did not start: $(tail -3 "$scratch/weston-$scale.log")"; break; }
    xdotool windowactivate --sync "$compositor"

    env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" 2>"$protocol" &
    echo $! > "$scratch/program.pid"
    # Space reaches Calc once it has the focus, which it has only in an
    # active window, one the compositor has given its keyboard to.
    focused=$(reader focus) || true
    if [[ "$focused" != Calc ]]; then
        fail "scale $scale: the focus is on '$focused', not on Calc"
    else
        xdotool key space
        if reader text >"$scratch/text"; then
            [[ "$(head -1 "$scratch/text")" == 0 ]] || fail "scale $scale: the caret is at $(head -1 "$scratch/text")"
            cmp <(tail -n +2 "$scratch/text") "$expected" || fail "scale $scale: the box does not hold the report"
        else
            fail "scale $scale: the box stayed empty after Space"
        fi
    fi
    stop_process "$scratch" program

    [[ "$(request xdg_toplevel set_app_id)" == "\"$(basename "$entry" .desktop)\"" ]] ||
        fail "scale $scale: the application id is $(request xdg_toplevel set_app_id), the desktop entry $(basename "$entry")"
    [[ "$(request xdg_toplevel set_title)" == '"Velbrask"' ]] || fail "scale $scale: the title is $(request xdg_toplevel set_title)"
    # Fixed: Qt 6.4 announces the content's 392 x 321, later Qt the window
    # with the frame it draws, as the protocol means.
    min=$(request xdg_toplevel set_min_size) max=$(request xdg_toplevel set_max_size)
    geometry=$(request xdg_surface set_window_geometry)
    [[ "$min" == "$max" && ("$min" == "392, 321" || "0, 0, $min" == "$geometry") ]] ||
        fail "scale $scale: not fixed at 392 x 321 and its frame: min $min, max $max, window $geometry"
    ((failed)) || echo "ok   scale $scale: $(request xdg_toplevel set_app_id), fixed 392 x 321, the report after Space"

    stop_process "$scratch" weston
    # Its window may outlive it on the display for a moment.
    for _ in $(seq 100); do
        [[ -z "$(compositor_window)" ]] && break
        sleep 0.1
    done
done
exit $failed
