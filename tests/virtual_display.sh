# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run programs on a display of their own: a
# virtual X display and a window manager, each with its pid in DIR/*.pid.

# start_virtual_display DIR WIDTHxHEIGHT: starts Xvfb on a free display
# number, exports DISPLAY and leaves the number in DIR/display.
start_virtual_display() {
    local dir="$1" size="$2"
    exec 3> "$dir/display.fd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    echo $! > "$dir/xvfb.pid"
    for _ in $(seq 100); do
        [[ -s "$dir/display.fd" ]] && break
        sleep 0.1
    done
    exec 3>&-
    tr -d '\n' < "$dir/display.fd" > "$dir/display"
    rm -f "$dir/display.fd"
    [[ -s "$dir/display" ]] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$dir/display")"
}

# start_openbox DIR [OPENBOX OPTIONS]: starts openbox on DISPLAY and returns
# once it manages windows.
start_openbox() {
    local dir="$1"
    shift
    rm -f "$dir/openbox.ready"
    openbox "$@" --startup "touch $dir/openbox.ready" >/dev/null 2>&1 &
    echo $! > "$dir/openbox.pid"
    for _ in $(seq 100); do
        [[ -f "$dir/openbox.ready" ]] && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

# stop_virtual_display DIR: ends every process whose pid is in DIR/*.pid.
stop_virtual_display() {
    local dir="$1" pid
    for pid in "$dir"/*.pid; do
        [[ -f "$pid" ]] && kill "$(cat "$pid")" 2>/dev/null
        rm -f "$pid"
    done
    rm -f "$dir/display"
}
