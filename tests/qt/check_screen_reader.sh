#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_screen_reader.sh PROGRAM EXPECTED_REPORT: the window as a screen
# reader has it, through the accessibility bus, under openbox: a frame named
# Velbrask; Calc, which says what it does; the box named and labelled by the
# caption above it, read-only. Calc pressed through its accessible action,
# the box reads the whole report from its first date, where the caret is.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
run_on_private_bus "$@"
program="$1" expected="$2"
begin_desktop_test
start_screen_reader_desktop
start_in_background "$scratch" program "$program"
reader() {
    timeout 20 /usr/bin/python3 "$here/screen_reader.py" "$@"
}

failed=0
fail() {
    echo "FAIL $*" >&2
    failed=1
}
caption="Даты когда суб-модем можно купить на пиратской базе:"
reader frame velbrask >"$scratch/frame"
cat "$scratch/frame"
[[ "$(head -1 "$scratch/frame")" == "frame: Velbrask" ]] || fail "the window is not a frame named Velbrask"
# AT-SPI names the role "push button", and "button" in Debian 13.
button=$(grep -E '^(push )?button: ' "$scratch/frame")
[[ "${button#push }" == "button: Calc | Показывает даты, когда на пиратской базе можно купить суб-модем | "* ]] ||
    fail "Calc does not say what it does: $button"
box=$(grep '^text: ' "$scratch/frame")
[[ "$box" == "text: $caption | "*"| labelled by: $caption | "* ]] || fail "the box is not named and labelled by the caption: $box"
[[ " ${box##*| } " == *" read-only "* ]] || fail "the box is not read-only: $box"

reader press velbrask Calc
reader text velbrask >"$scratch/text"
[[ "$(head -1 "$scratch/text")" == 0 ]] || fail "the caret is at $(head -1 "$scratch/text"), not before the first date"
cmp <(tail -n +2 "$scratch/text") "$expected" || fail "the box does not read the report"
((failed)) || echo "ok   Calc pressed through its action: the whole report, read from the first date"
exit $failed
