#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_screen_reader.sh PROGRAM EXPECTED_REPORT: the window as a screen
# reader has it, through the accessibility bus, under openbox: a frame named
# Velbrask; Calc, which says what it does; the box named and labelled by the
# caption above it, read-only. Calc pressed through its accessible action,
# the box reads the whole report from its first date, where the caret is.
# The program is told of no session bus: it finds the desktop's where a
# session keeps it, in its runtime directory.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
program="$1" expected="$2"
begin_desktop_test
start_screen_reader_desktop
start_in_background "$scratch" program env -u DBUS_SESSION_BUS_ADDRESS "$program"
pid=$(cat "$scratch/program.pid")
reader() {
    timeout 20 /usr/bin/python3 "$here/screen_reader.py" "$1" "$pid" "${@:2}"
}

caption="Даты когда суб-модем можно купить на пиратской базе:"
reader frame >"$scratch/frame" || true
cat "$scratch/frame"
[[ "$(head -1 "$scratch/frame")" == "frame: Velbrask" ]] || fail "the window is not a frame named Velbrask"
# AT-SPI names the role "push button", and "button" in Debian 13.
button=$(grep -E '^(push )?button: ' "$scratch/frame" || true)
[[ "${button#push }" == "button: Calc | Показывает даты, когда на пиратской базе можно купить суб-модем | "* ]] ||
    fail "Calc does not say what it does: $button"
box=$(grep '^text: ' "$scratch/frame" || true)
[[ "$box" == "text: $caption | "*"| labelled by: $caption | "* ]] || fail "the box is not named and labelled by the caption: $box"
[[ " ${box##*| } " == *" read-only "* ]] || fail "the box is not read-only: $box"

if reader press Calc && reader text >"$scratch/text"; then
    [[ "$(head -1 "$scratch/text")" == 0 ]] || fail "the caret is at $(head -1 "$scratch/text"), not before the first date"
    cmp <(tail -n +2 "$scratch/text") "$expected" || fail "the box does not read the report"
else
    fail "Calc pressed through its action did not fill the box"
fi
((failed)) || echo "ok   Calc pressed through its action: the whole report, read from the first date"
exit $failed
