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
    local dir="$1" size="$2" number=
    rm -f "$dir/display.fifo"
    mkfifo "$dir/display.fifo"
    # Without -noreset, a display whose last client leaves resets, and
    # refuses a program that connects meanwhile: with no window manager
    # there, the test's own probes are such clients.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display.fifo" >/dev/null 2>&1 &
    echo $! > "$dir/xvfb.pid"
    # Xvfb names its display once it takes connections, or closes the pipe.
    read -r -t 20 number <"$dir/display.fifo" || true
    rm -f "$dir/display.fifo"
    [[ -n "$number" ]] || { echo "Xvfb did not start" >&2; return 1; }
    echo "$number" > "$dir/display"
    export DISPLAY=":$number"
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

# start_session_bus DIR: a session bus of the test's own where a desktop
# session has it, at $XDG_RUNTIME_DIR/bus, named in DBUS_SESSION_BUS_ADDRESS
# for the test's tools; a program started without that variable finds it
# there. dbus-daemon returns once the bus listens.
start_session_bus() {
    local pid
    pid=$(dbus-daemon --session --fork --print-pid --address="unix:path=$XDG_RUNTIME_DIR/bus") ||
        { echo "the session bus did not start" >&2; return 1; }
    echo "$pid" > "$1/session-bus.pid"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
}

# start_accessibility_bus DIR: the accessibility bus on the session bus,
# there before any program, as a desktop session has it.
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

# start_screen_reader_desktop: in $scratch, an X display with openbox, a
# session bus with the accessibility bus, and Qt's windows set to speak on
# it, as a screen reader's user has them.
start_screen_reader_desktop() {
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_virtual_display "$scratch" 1024x768
    start_openbox "$scratch"
    start_session_bus "$scratch"
    start_accessibility_bus "$scratch"
}

# window_of PID: the id of the visible window named Velbrask that the
# process PID made, once it shows, or nothing after twenty seconds. A window
# of an instance that has ended may linger on the display for a moment, and
# is not it. xdotool gives up when a window goes while it walks the tree (an
# ended instance's, or its frame), so the walk is tried again.
window_of() {
    local window
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --pid "$1" --name '^Velbrask$' 2>/dev/null | head -1) || true
        [[ -n "$window" ]] && { echo "$window"; return 0; }
        sleep 0.1
    done
}

# stop_process DIR NAME: ends the process whose pid is in DIR/NAME.pid and
# returns once it has ended, by force if it does not within five seconds.
stop_process() {
    local file="$1/$2.pid" pid
    [[ -f "$file" ]] || return 0
    pid=$(cat "$file")
    rm -f "$file"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        alive "$pid" || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    while alive "$pid"; do
        sleep 0.1
    done
}

# stop_started DIR: ends every process whose pid is in DIR/*.pid, the last
# started first.
stop_started() {
    local dir="$1" file
    while IFS= read -r file; do
        stop_process "$dir" "$(basename "$file" .pid)"
    done < <(ls -t "$dir"/*.pid 2>/dev/null)
    rm -f "$dir/display"
}
