#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_leaves_nothing.sh PROGRAM: the window opened and closed as a user
# would, on a display of its own with a window manager and no session bus,
# leaves no process and no file in HOME behind.
set -euo pipefail
program="$1"
# shellcheck source=../support/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
begin_desktop_test
unset XDG_RUNTIME_DIR
home="$scratch/home"
mkdir "$home"
start_virtual_display "$scratch" 1024x768
start_openbox "$scratch"

# No session bus and no runtime directory to find one in.
QT_QPA_PLATFORM=xcb HOME="$home" "$program" 2>"$scratch/err" &
program_pid=$!
echo "$program_pid" > "$scratch/program.pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velbrask$' | head -1)
xdotool windowactivate --sync "$window"
sleep 1  # what start-up sets off has had time to start
xdotool key alt+F4
status=0
timeout 20 tail --pid="$program_pid" -f /dev/null || { echo "the window did not close" >&2; exit 1; }
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit $status: $(cat "$scratch/err")" >&2; exit 1; }

failed=0
# Whatever the program started carries its HOME.
for environ in /proc/[0-9]*/environ; do
    if { tr '\0' '\n' < "$environ"; } 2>/dev/null | grep -qxF "HOME=$home"; then
        pid=${environ#/proc/}
        echo "left running: $(tr '\0' ' ' < "/proc/${pid%/environ}/cmdline")" >&2
        kill "${pid%/environ}" 2>/dev/null || true
        failed=1
    fi
done
if [[ -n "$(find "$home" -mindepth 1 -print -quit)" ]]; then
    echo "left in HOME:" >&2
    find "$home" -mindepth 1 >&2
    failed=1
fi
exit $failed
