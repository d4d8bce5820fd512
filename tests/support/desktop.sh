# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that run programs on a desktop of their own. Each
# process they start has its pid in DIR/NAME.pid; stop_started ends them all,
# and every script calls it on exit, whatever the way out.

# What a desktop session exports that decides where a window opens, how it is
# drawn and what it says: displays and session, Qt's platform, scaling,
# style, input and logging, the session bus, fonts and the language.
desktop_variables=(DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
    XDG_SESSION_DESKTOP DESKTOP_SESSION XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    SESSION_MANAGER XMODIFIERS GTK_MODULES FONTCONFIG_FILE FONTCONFIG_PATH LANGUAGE LANG)

# clear_desktop_environment: none of the caller's desktop, Qt's settings
# (QT_*) and locale (LC_*) included; C.UTF-8 as the language.
clear_desktop_environment() {
    local name
    unset "${desktop_variables[@]}"
    for name in $(compgen -e); do
        if [[ "$name" == QT_* || "$name" == LC_* ]]; then
            unset "$name"
        fi
    done
    export LC_ALL=C.UTF-8
}

# run_on_private_bus "$@": the calling script, run again from the start on a
# session bus of its own, which ends with it. Call before anything else.
run_on_private_bus() {
    if [[ "${VELBRASK_ON_PRIVATE_BUS:-}" != yes ]]; then
        VELBRASK_ON_PRIVATE_BUS=yes exec dbus-run-session -- "$0" "$@"
    fi
}

# begin_desktop_test: a scratch folder in $scratch, removed on exit with
# every process started there, and a runtime directory of its own.
begin_desktop_test() {
    scratch=$(mktemp -d)
    trap 'stop_started "$scratch"; rm -rf "$scratch"' EXIT
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# start_in_background DIR NAME COMMAND...: starts COMMAND with its output
# discarded, which a process left running would otherwise hold open.
start_in_background() {
    local dir="$1" name="$2"
    shift 2
    "$@" >/dev/null 2>&1 &
    echo $! > "$dir/$name.pid"
}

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
    start_in_background "$dir" openbox openbox "$@" --startup "touch $dir/openbox.ready"
    for _ in $(seq 100); do
        [[ -f "$dir/openbox.ready" ]] && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

# A process that has ended, its parent not yet told, is no longer alive.
alive() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ "${stat:0:1}" != Z ]]
}

# start_accessibility_bus DIR: the accessibility bus, there before any
# program, as a desktop session has it; on the session bus, which
# run_on_private_bus gives a test a bus of its own.
start_accessibility_bus() {
    start_in_background "$1" accessibility-bus /usr/libexec/at-spi-bus-launcher --launch-immediately
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && return 0
        sleep 0.1
    done
    echo "the accessibility bus did not start" >&2
    return 1
}

# start_screen_reader_desktop: in $scratch, an X display with openbox and the
# accessibility bus, and Qt's windows set to speak on that bus, as a screen
# reader's user has them.
start_screen_reader_desktop() {
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_virtual_display "$scratch" 1024x768
    start_openbox "$scratch"
    start_accessibility_bus "$scratch"
}

# stop_started DIR: ends every process whose pid is in DIR/*.pid, and any
# that does not end within a second by force.
stop_started() {
    local dir="$1" file pids=()
    for file in "$dir"/*.pid; do
        [[ -f "$file" ]] || continue
        pids+=("$(cat "$file")")
        rm -f "$file"
    done
    rm -f "$dir/display"
    ((${#pids[@]})) || return 0
    kill "${pids[@]}" 2>/dev/null || true
    local pid
    for _ in $(seq 10); do
        for pid in "${pids[@]}"; do
            alive "$pid" && break
        done
        alive "$pid" || return 0
        sleep 0.1
    done
    kill -KILL "${pids[@]}" 2>/dev/null || true
}
