#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_msi_install.sh MSI OLDER_MSI INSTALLER_PROBE WINDOW_PROBE
# EXPECTED_REPORT ICON [SIGNED_MSI]: the installer as a Windows user runs it, under a
# stock Wine with a fresh prefix of the test's own: installed silently,
# starting nothing, the programs run from where it put them, the shortcut
# and the entry under Apps read back; uninstalled, with nothing left;
# installed as a double click does, ending with Velbrask open, and repaired
# and removed with the basic interface, starting nothing; an older
# version upgraded and a newer one not downgraded. OLDER_MSI is an
# installer of an older version. SIGNED_MSI, where given, is this one
# signed, as a release carries it, with its zip beside it: in the same
# prefix, installed silently, its programs run, and uninstalled.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
msi="$1" older="$2" installer_probe="$3" window_probe="$4" expected="$5" icon="$6" signed="${7:-}"
for file in "$msi" "$older" ${signed:+"$signed"}; do
    [[ -f "$file" ]] || { echo "no installer $file" >&2; exit 1; }
done
# row TABLE KEY: the second field of the installer's row KEY in TABLE.
row() { msiinfo export "$msi" "$1" | tr -d '\r' | awk -F'\t' -v key="$2" '$1 == key { print $2 }'; }
version=$(row Property ProductVersion)
product_code=$(row Property ProductCode)
refusal=$(row LaunchCondition 'NOT WIX_DOWNGRADE_DETECTED')

session=$(mktemp -d)
trap '"$here/../support/wine-session.sh" stop "$session"; rm -rf "$session"' EXIT
"$here/../support/wine-session.sh" start "$session" stock
failed=0
fail() { echo "FAIL $*" >&2; failed=1; }
run() { "$here/../support/wine-run.sh" "$session" "$@"; }
windows_path() { echo "Z:${1//\//\\}"; }
unix_path() { run winepath -u "$1" | tr -d '\r'; }
install() { run msiexec /i "$(windows_path "$1")" /qn; }
registry() { run reg query "$@" 2>/dev/null | tr -d '\r'; }
# Wine writes the entries under Apps there, for every user.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
installed_version() { registry "$uninstall_key\\$product_code" | value DisplayVersion; }
# value NAME: the data of the value NAME in what reg query printed.
value() { sed -n "s/^ *$1 \{2,\}REG_[A-Z_]* \{2,\}//p"; }
# squashed GUID: the GUID as Windows Installer names its registry keys, each
# group's digits backwards.
squashed() {
    local hex=${1//[{\}-]/}
    echo "$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")$(sed 's/\(.\)\(.\)/\2\1/g' <<<"${hex:16}")"
}

local_app_data=$(run cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
folder="$local_app_data\\Programs\\Velbrask"
link="$(run cmd /c 'echo %APPDATA%' | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\Velbrask.lnk"
unzip -q "${msi%.msi}.zip" -d "$session/zip"
# same_files ZIP_FOLDER WHEN: the installed files are those of the zip.
same_files() { diff -r "$1"/* "$(unix_path "$folder")" >&2 || fail "$2 the installed files are not the zip's"; }

install "$msi" || fail "the installer ends with status $?"
# running: how many Velbrask windows' programs run in the session.
running() { run "$installer_probe" running velbrask.exe | tr -d '\r'; }
# A program it started would hold its files and hang what follows.
[[ "$(running)" == 0 ]] || { echo "FAIL the silent install started Velbrask" >&2; exit 1; }
same_files "$session/zip" "once installed,"

# The shortcut: target, working folder, description and icon, as the shell reads them.
mapfile -t shortcut < <(run "$installer_probe" shortcut "$link" | tr -d '\r')
[[ "${shortcut[0]:-}" == "$folder\\velbrask.exe" ]] || fail "the shortcut starts '${shortcut[0]:-}'"
[[ "${shortcut[1]:-}" == "$folder\\" ]] || fail "the shortcut starts in '${shortcut[1]:-}'"
[[ "${shortcut[2]:-}" == "Дни, в которые на пиратской базе продаётся суб-модем" ]] ||
    fail "the shortcut's description is '${shortcut[2]:-}'"
cmp -s "$(unix_path "${shortcut[3]%,0}")" "$icon" || fail "the shortcut's icon '${shortcut[3]:-}' is not the program's"

# The entry under Apps.
entry=$(registry "$uninstall_key\\$product_code")
# value | what the entry holds
entry_values=(
    "DisplayName|Velbrask"
    "DisplayVersion|$version"
    "Publisher|The Velbrask developers"
    "NoModify|0x1"
    "NoRepair|0x1"
    "Size|$(row Property ARPSIZE)"
)
for case in "${entry_values[@]}"; do
    name=${case%%|*} wanted=${case#*|}
    [[ "$(value "$name" <<<"$entry")" == "$wanted" ]] || fail "the entry's $name is '$(value "$name" <<<"$entry")', not '$wanted'"
done
product_icon=$(registry 'HKCU\Software\Microsoft\Installer\Products' /s | value ProductIcon)
cmp -s "$(unix_path "$product_icon")" "$icon" || fail "the entry's icon '$product_icon' is not the program's"

# run_programs WHAT: both programs, from where the installer put them.
run_programs() {
    run "$folder\\velbrask-report.exe" >"$session/report.txt"
    cmp "$expected" "$session/report.txt" || fail "$1: velbrask-report.exe prints another report"
    run "$window_probe" "${shortcut[0]:-$folder\\velbrask.exe}" "$expected" || fail "$1: velbrask.exe's window"
}
run_programs "installed"

# uninstall MSI WHAT: uninstalled, and no file, folder, shortcut, entry or
# registry value is left. Wine exports the whole registry as UTF-16.
uninstall() {
    run msiexec /x "$(windows_path "$1")" /qn || fail "$2: the uninstaller ends with status $?"
    [[ ! -e "$(unix_path "$local_app_data\\Programs")" ]] ||
        fail "$2: the programs folder is left: $(ls -R "$(unix_path "$local_app_data\\Programs")")"
    [[ ! -e "$(unix_path "$link")" ]] || fail "$2: the shortcut is left"
    local left
    left=$(find "$session/prefix/drive_c" -iname '*velbrask*')
    [[ -z "$left" ]] || fail "$2: files are left: $left"
    run regedit /E "$(windows_path "$session/registry.reg")"
    left=$(iconv -f UTF-16 -t UTF-8 "$session/registry.reg" | tr -d '\r' |
        grep -i -e velbrask -e "${product_code:1:36}" -e "$(squashed "$product_code")" \
            -e "$(squashed "$(row Property UpgradeCode)")" || true)
    [[ -z "$left" ]] || fail "$2: the registry keeps: $left"
}
uninstall "$msi" "uninstalled"

# As a double click installs it, with the full interface: it ends with
# Velbrask open. A repair and a removal with the basic interface start
# nothing: msiexec has started what it starts by the time it returns.
mapfile -t opened < <(run "$installer_probe" started "$(windows_path "$msi")" | tr -d '\r')
[[ "${opened[0]:-}" == 0 ]] || fail "the double-click install ends with status '${opened[0]:-}'"
[[ "${opened[1]:-}" == Velbrask ]] || fail "the double-click install opens no Velbrask window: '${opened[1]:-}'"
[[ "$(running)" == 0 ]] || fail "Velbrask still runs once its window closed"
# A repair is an install of the product again, as /f asks for; Wine's
# msiexec ends /f with status 1 before it begins.
for step in "/i|REINSTALL=ALL REINSTALLMODE=vomus|the repair" "/x||the removal"; do
    IFS='|' read -r option properties what <<<"$step"
    # shellcheck disable=SC2086  # the properties are words of their own
    run msiexec "$option" "$(windows_path "$msi")" $properties /qb ||
        fail "$what with the basic interface ends with status $?"
    [[ "$(running)" == 0 ]] || fail "$what with the basic interface started Velbrask"
done

# An older version, then this one: one entry, this version, and every file
# of it, which removing the older one after installing this one would take.
install "$older" || fail "the older installer ends with status $?"
install "$msi" || fail "the upgrade ends with status $?"
same_files "$session/zip" "after the upgrade"
entries=$(registry "$uninstall_key" /s | value DisplayName | grep -c '^Velbrask$' || true)
[[ "$entries" == 1 ]] || fail "after the upgrade there are $entries entries"
[[ "$(installed_version)" == "$version" ]] ||
    fail "after the upgrade the entry says version $(installed_version)"
[[ "$(running)" == 0 ]] || fail "the silent upgrade started Velbrask"

# The older one over it: refused, with the installer's message, and nothing changes.
mapfile -t answer < <(run "$installer_probe" refusal "$(windows_path "$older")" | tr -d '\r')
[[ "${answer[0]:-}" == "$refusal" ]] || fail "the downgrade's message is '${answer[0]:-}'"
[[ "${answer[1]:-}" == 1603 ]] || fail "the downgrade ends with status '${answer[1]:-}', not 1603 (a fatal error)"
[[ "$(installed_version)" == "$version" ]] ||
    fail "after the refused downgrade the entry says version $(installed_version)"

if [[ -n "$signed" ]]; then
    uninstall "$msi" "uninstalled after the upgrade"
    unzip -q "${signed%.msi}.zip" -d "$session/signed-zip"
    install "$signed" || fail "the signed installer ends with status $?"
    same_files "$session/signed-zip" "signed,"
    run_programs "signed"
    uninstall "$signed" "signed, uninstalled"
fi
[[ $failed == 0 ]] && echo "installed silently and by a double click, run, upgraded, kept from a downgrade and uninstalled: $msi${signed:+, and signed: $signed}"
exit $failed
