#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_zip.sh ZIP WINE_SESSION WINDOW_PROBE EXPECTED_REPORT: the zip that
# the windows-packages workflow made: what it holds; unpacked, both programs
# run from there under Wine, the report's bytes and the window's text.
set -euo pipefail
# shellcheck source=file_list.sh
source "$(dirname "${BASH_SOURCE[0]}")/file_list.sh"
# shellcheck source=notices.sh
source "$(dirname "${BASH_SOURCE[0]}")/notices.sh"
zip="$1" session="$2" probe="$3" expected="$4"
run="$(dirname "${BASH_SOURCE[0]}")/../support/wine-run.sh"
[[ -f "$zip" ]] || { echo "no zip $zip" >&2; exit 1; }
folder=$(basename "$zip" .zip)

files=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
wanted=$(sed "s|^|$folder/|" <<'LIST' | sort
LICENSE.txt
README.txt
THIRD-PARTY-NOTICES.txt
VelbraskSans-OFL.txt
velbrask-report.exe
velbrask.exe
LIST
)
require_file_list "$wanted" "$files"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
cd "$unpacked/$folder"
for program in velbrask.exe velbrask-report.exe; do
    [[ -z "$(x86_64-w64-mingw32-objdump -t "$program" | sed -n '/SYMBOL TABLE/,$p' | grep '^\[')" ]] ||
        { echo "$program is not stripped" >&2; exit 1; }
done
# The read-me and the papers open as UTF-8 with Windows line ends in any Notepad.
for text in *.txt; do
    [[ "$(head -c3 "$text" | od -An -tx1)" == " ef bb bf" ]] || { echo "$text has no byte order mark" >&2; exit 1; }
    ! grep -q $'[^\r]$' "$text" || { echo "$text has a line without a Windows line end" >&2; exit 1; }
done
# The runtime the cross compiler linked in, as this system packages it.
require_notices THIRD-PARTY-NOTICES.txt mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix

"$run" "$session" velbrask-report.exe >report.txt
cmp "$expected" report.txt
"$run" "$session" "$probe" velbrask.exe "$expected"
echo "$zip: $(wc -c <"$zip") bytes"
