#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_users_language.sh PROGRAM LOCALE_DIR: the program speaks Qt's own
# words, the box's context menu, in the user's language: opened with the
# keyboard under openbox and read through the accessibility bus, as a screen
# reader reads it, in a private session bus.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../support/desktop.sh
source "$here/../support/desktop.sh"
run_on_private_bus "$@"
program="$1" locales="$2"
begin_desktop_test
start_screen_reader_desktop

# locale | the menu's items, as read
cases=(
    "C.UTF-8|Copy Select All"
    "ru_RU.UTF-8|Копировать Выделить всё"
    "tr_TR.UTF-8|Kopyala Tümünü Seç"
)
failed=0
for case in "${cases[@]}"; do
    IFS='|' read -r locale expected <<<"$case"
    start_in_background "$scratch" program env LC_ALL="$locale" LOCPATH="$locales" "$program"
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velbrask$' | head -1)
    xdotool windowactivate --sync "$window"
    # Tab to the box, then the menu key.
    read_items=$(timeout 20 /usr/bin/python3 "$here/screen_reader.py" menu velbrask Tab Menu | paste -sd ' ') || true
    if [[ "$read_items" == "$expected" ]]; then
        echo "ok   $locale: $read_items"
    else
        echo "FAIL $locale: the menu reads '$read_items', not '$expected'" >&2
        failed=1
    fi
    kill "$(cat "$scratch/program.pid")"
    timeout 10 tail --pid="$(cat "$scratch/program.pid")" -f /dev/null
done
exit $failed
