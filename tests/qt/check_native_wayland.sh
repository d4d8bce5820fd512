#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_native_wayland.sh PROGRAM DESKTOP_ENTRY EXPECTED_REPORT: the window
# natively on a Wayland compositor (weston, its X11 backend on a display of
# its own, so that a real key reaches it), at output scale 1 and 2. From the
# protocol the program speaks: its title, the desktop entry's id as its
# application id, a fixed size. After a real Space, the box holds the whole
# report with the caret before the first date, as a screen reader reads it.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
run_on_private_bus "$@"
program="$1" entry="$2" expected="$3"
begin_desktop_test
start_virtual_display "$scratch" 1280x1024
start_openbox "$scratch"
start_accessibility_bus "$scratch"

failed=0
fail() {
    echo "FAIL scale $scale: $*" >&2
    failed=1
}
# What the program last gave the request of that object; libwayland writes
# the object as xdg_toplevel@21 or, from 1.23, as xdg_toplevel#21.
request() {
    sed -n "s/.*$1[@#][0-9]*\\.$2(\\(.*\\))\$/\\1/p" "$scratch/protocol" | tail -1
}

for scale in 1 2; do
    socket="velbrask-$scale"
    weston --backend=x11-backend.so --socket="$socket" --idle-time=0 --log="$scratch/weston.log" \
        --scale="$scale" --width=900 --height=700 &
    echo $! > "$scratch/weston.pid"
    compositor=$(timeout 20 xdotool search --sync --class '^Weston Compositor$' 2>/dev/null | head -1) || true
    for _ in $(seq 100); do
        [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
        sleep 0.1
    done
    [[ -n "$compositor" ]] || { fail "weston did not start: $(tail -3 "$scratch/weston.log")"; break; }
    xdotool windowactivate --sync "$compositor"

    env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" 2>"$scratch/protocol" &
    echo $! > "$scratch/program.pid"
    for _ in $(seq 200); do
        grep -q 'wl_keyboard[@#][0-9]*\.enter' "$scratch/protocol" && break
        sleep 0.1
    done
    [[ "$(request xdg_toplevel set_app_id)" == "\"$(basename "$entry" .desktop)\"" ]] ||
        fail "the application id is $(request xdg_toplevel set_app_id), the desktop entry $(basename "$entry")"
    [[ "$(request xdg_toplevel set_title)" == '"Velbrask"' ]] || fail "the title is $(request xdg_toplevel set_title)"
    # Fixed: Qt 6.4 announces the content's 392 x 321, later Qt the window
    # with the frame it draws, as the protocol means.
    min=$(request xdg_toplevel set_min_size) max=$(request xdg_toplevel set_max_size)
    geometry=$(request xdg_surface set_window_geometry)
    [[ "$min" == "$max" && ("$min" == "392, 321" || "0, 0, $min" == "$geometry") ]] ||
        fail "not fixed at 392 x 321 and its frame: min $min, max $max, window $geometry"

    xdotool key space
    if timeout 20 /usr/bin/python3 "$here/screen_reader.py" text velbrask >"$scratch/text"; then
        [[ "$(head -1 "$scratch/text")" == 0 ]] || fail "the caret is at $(head -1 "$scratch/text")"
        cmp <(tail -n +2 "$scratch/text") "$expected" || fail "the box does not hold the report"
    else
        fail "the box stayed empty after Space"
    fi
    ((failed)) || echo "ok   scale $scale: $(request xdg_toplevel set_app_id), fixed 392 x 321, the report after Space"
    kill "$(cat "$scratch/program.pid")" "$(cat "$scratch/weston.pid")"
    rm -f "$scratch/program.pid" "$scratch/weston.pid"
    sleep 0.5
done
exit $failed
