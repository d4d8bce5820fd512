#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_wayland_identity.sh PROGRAM DESKTOP_ENTRY: natively on a Wayland
# compositor (weston, headless), the window tells the compositor its title
# and, as its application id, the desktop entry's id, by which docks match
# it to its launcher. Read from the Wayland protocol the program speaks.
set -euo pipefail
program="$1" entry="$2"
# shellcheck source=../support/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
begin_desktop_test
start_in_background "$scratch" weston weston --backend=headless-backend.so --socket=velbrask-test --idle-time=0
for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/velbrask-test" ]] && break
    sleep 0.1
done

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velbrask-test WAYLAND_DEBUG=client "$program" 2>"$scratch/protocol" &
echo $! > "$scratch/program.pid"
for _ in $(seq 200); do
    grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$scratch/protocol" && break
    sleep 0.1
done
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$scratch/protocol" | tail -1)
title=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_title("\(.*\)")$/\1/p' "$scratch/protocol" | tail -1)
failed=0
if [[ "$app_id.desktop" != "$(basename "$entry")" ]]; then
    echo "FAIL the application id is '$app_id', the desktop entry $(basename "$entry")" >&2
    failed=1
fi
if [[ "$title" != Velbrask ]]; then
    echo "FAIL the title is '$title'" >&2
    failed=1
fi
echo "app id '$app_id', title '$title'"
exit $failed
