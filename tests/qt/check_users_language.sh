#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_users_language.sh PROGRAM LOCALE_DIR: the program speaks Qt's own
# words, the box's context menu, in the user's language: opened with the
# keyboard under openbox and read through the accessibility bus, as a screen
# reader reads it, on a session bus of the test's own.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
program="$1" locales="$2"
begin_desktop_test
start_screen_reader_desktop

# locale | the menu's items, as read
cases=(
    "C.UTF-8|Copy Select All"
    "ru_RU.UTF-8|Копировать Выделить всё"
    "tr_TR.UTF-8|Kopyala Tümünü Seç"
)
for case in "${cases[@]}"; do
    IFS='|' read -r locale expected <<<"$case"
    start_in_background "$scratch" program env LC_ALL="$locale" LOCPATH="$locales" "$program"
    pid=$(cat "$scratch/program.pid")
    read_items=
    if window=$(window_of "$pid") && [[ -n "$window" ]] && xdotool windowactivate --sync "$window"; then
        # Tab to the box, then the menu key.
        read_items=$(timeout 30 /usr/bin/python3 "$here/screen_reader.py" menu "$pid" | paste -sd ' ') || true
    fi
    if [[ "$read_items" == "$expected" ]]; then
        echo "ok   $locale: $read_items"
    else
        fail "$locale: the menu reads '$read_items', not '$expected'"
    fi
    stop_process "$scratch" program
done
exit $failed
