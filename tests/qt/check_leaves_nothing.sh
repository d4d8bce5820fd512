#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_leaves_nothing.sh PROGRAM: the window opened and closed as a user
# would, on a display of its own with a window manager and no session bus,
# leaves no process and no file in HOME behind. Qt tries Wayland first, as a
# desktop may ask, and falls back to X11: what it said on the way reaches
# the user once the window has opened.
set -euo pipefail
program="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
begin_desktop_test
unset XDG_RUNTIME_DIR
home="$scratch/home"
mkdir "$home"
start_virtual_display "$scratch" 1024x768
start_openbox "$scratch"

# No session bus and no runtime directory to find one in.
QT_QPA_PLATFORM='wayland;xcb' HOME="$home" "$program" 2>"$scratch/err" &
program_pid=$!
echo "$program_pid" > "$scratch/program.pid"
# All that start-up sets off is under way before the window shows.
window=$(window_of "$program_pid")
[[ -n "$window" ]] || { echo "the window did not show: $(cat "$scratch/err")" >&2; exit 1; }
xdotool windowactivate --sync "$window"
xdotool key alt+F4
status=0
if ! timeout 20 tail --pid="$program_pid" -f /dev/null; then
    # Which of the two a lost key or a slow exit leaves.
    if [[ -n "$(xdotool search --onlyvisible --pid "$program_pid" --name '^Velbrask$' 2>/dev/null)" ]]; then
        echo "the window did not close" >&2
    else
        echo "the window closed, but the program did not end: $(cat "$scratch/err")" >&2
    fi
    exit 1
fi
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit $status: $(cat "$scratch/err")" >&2; exit 1; }

grep -q 'platform plugin "wayland"' "$scratch/err" ||
    fail "what Qt said of Wayland did not reach standard error: '$(cat "$scratch/err")'"
# Whatever the program started carries its HOME.
for environ in /proc/[0-9]*/environ; do
    if grep -qzxF -- "HOME=$home" "$environ" 2>/dev/null; then
        pid=${environ#/proc/}
        fail "left running: $(tr '\0' ' ' < "/proc/${pid%/environ}/cmdline")"
        kill "${pid%/environ}" 2>/dev/null || true
    fi
done
if [[ -n "$(find "$home" -mindepth 1 -print -quit)" ]]; then
    fail "left in HOME: $(find "$home" -mindepth 1)"
fi
exit $failed
