#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_msi.sh MSI ZIP OLDER_MSI CHANGED_MSI CHANGED_SOURCE_MSI VERSION ICON
# WXS: the installer
# of VERSION made beside ZIP, read as Windows Installer reads it: a per-user install of
# the zip's very files into the user's programs folder, a Start-menu
# shortcut, the entry under Apps, in Russian, every Russian text of WXS
# whole, upgrades by a code that never changes, and a package code of its
# own for any other byte. OLDER_MSI is an installer of an older version,
# CHANGED_MSI one of this version with one byte of a file changed, and
# CHANGED_SOURCE_MSI one with one byte of WXS changed, made from the same
# build.
set -euo pipefail
# shellcheck source=file_list.sh
source "$(dirname "${BASH_SOURCE[0]}")/file_list.sh"
msi="$1" zip="$2" older="$3" changed="$4" changed_source="$5" version="$6" icon="$7" wxs="$8"
for file in "$msi" "$zip" "$older" "$changed" "$changed_source"; do
    [[ -f "$file" ]] || { echo "no $file" >&2; exit 1; }
done
msi=$(realpath "$msi")
upgrade_code='{BC67C081-F6D2-4BDF-BFDA-304FFB3BD4A8}'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL $*" >&2; failed=1; }

# The rows of TABLE, without its three header lines, sorted.
rows() { msiinfo export "$1" "$2" | tail -n +4 | tr -d '\r' | sort; }
property() { rows "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
summary() { msiinfo suminfo "$1" | sed -n "s/^$2: //p"; }

# The same files as the zip, byte for byte, in the user's programs folder.
unzip -q "$zip" -d "$scratch/zip"
msiextract -C "$scratch/msi" "$msi" >/dev/null
require_file_list "$(cd "$scratch/zip"/* && find . -type f | sort)" \
    "$(cd "$scratch/msi/Programs/Velbrask" && find . -type f | sort)"
diff -r "$scratch/zip"/* "$scratch/msi/Programs/Velbrask" >&2 || fail "the installer's files are not the zip's"

# table | rows it must have, one a line, fields apart by tabs
expected=(
    "Directory|UserProgramsFolder	LocalAppDataFolder	Programs
INSTALLDIR	UserProgramsFolder	Velbrask"
    "Shortcut|VelbraskShortcut	ProgramMenuFolder	Velbrask	Shortcut	[#VelbraskExe]		Дни, в которые на пиратской базе продаётся суб-модем		velbrask.ico	0		INSTALLDIR				"
    "LaunchCondition|NOT WIX_DOWNGRADE_DETECTED	Уже установлена более новая версия Velbrask. Чтобы установить эту, сначала удалите новую в разделе «Приложения» параметров Windows."
    "Upgrade|$upgrade_code		$version		1		WIX_UPGRADE_DETECTED
$upgrade_code	$version			2		WIX_DOWNGRADE_DETECTED"
)
for case in "${expected[@]}"; do
    table=${case%%|*}
    missing=$(comm -23 <(sort <<<"${case#*|}") <(rows "$msi" "$table"))
    [[ -z "$missing" ]] || fail "$table lacks: $missing"
done

# Every text of WXS that is not ASCII, which wixl drops, is some cell of a
# table, whole. Exporting a table writes its binary streams where it runs.
mkdir "$scratch/tables"
cells=$(cd "$scratch/tables" && msiinfo tables "$msi" | tr -d '\r' | while read -r table; do rows "$msi" "$table"; done |
    tr -d '\0' | tr '\t' '\n')
while IFS= read -r text; do
    grep -qxF -- "$text" <<<"$cells" || fail "no table holds the text '$text'"
done < <(/usr/bin/python3 -c '
import sys, xml.etree.ElementTree as tree
for element in tree.parse(sys.argv[1]).iter():
    for text in element.attrib.values():
        if not text.isascii():
            print(text)' "$wxs")

# property | value
properties=(
    "ProductName|Velbrask"
    "ProductVersion|$version"
    "Manufacturer|The Velbrask developers"
    "ProductLanguage|1049"
    "UpgradeCode|$upgrade_code"
    "ARPPRODUCTICON|velbrask.ico"
    "ARPNOMODIFY|1"
    "ARPNOREPAIR|1"
    "ARPSIZE|$((($(cat "$scratch/zip"/*/* | wc -c) + 1023) / 1024))"
    # Per user: no ALLUSERS at all.
    "ALLUSERS|"
)
for case in "${properties[@]}"; do
    name=${case%%|*} wanted=${case#*|}
    [[ "$(property "$msi" "$name")" == "$wanted" ]] || fail "$name is '$(property "$msi" "$name")', not '$wanted'"
done

# The summary: x64 in Russian; word count 10, compressed and needing no
# administrator.
[[ "$(summary "$msi" Template)" == "x64;1049" ]] || fail "the summary's platform and language: $(summary "$msi" Template)"
[[ "$(summary "$msi" Source)" == "10 (a)" ]] || fail "the summary's word count: $(summary "$msi" Source)"
[[ "$(msiinfo export "$msi" _ForceCodepage | tr -d '\r\0' | grep -c $'^1251\t_ForceCodepage$')" == 1 ]] || fail "the code page is not 1251"
msiinfo extract "$msi" Icon.velbrask.ico | cmp -s - "$icon" || fail "the icon is not the program's"

# A new version knows the last: the same upgrade code and components, a
# product code and a package code of its own.
[[ "$(property "$older" UpgradeCode)" == "$upgrade_code" ]] || fail "the older installer has another upgrade code"
[[ "$(rows "$older" Component)" == "$(rows "$msi" Component)" ]] || fail "the components changed with the version"
[[ "$(property "$older" ProductCode)" != "$(property "$msi" ProductCode)" ]] || fail "two versions share a product code"
[[ "$(summary "$older" 'Revision number (UUID)')" != "$(summary "$msi" 'Revision number (UUID)')" ]] ||
    fail "two versions share a package code"
# The same version with other bytes: the same product, another package.
[[ "$(property "$changed" ProductVersion)" == "$version" &&
    "$(property "$changed" ProductCode)" == "$(property "$msi" ProductCode)" ]] ||
    fail "the same version with a file changed is another product"
[[ "$(summary "$changed" 'Revision number (UUID)')" != "$(summary "$msi" 'Revision number (UUID)')" ]] ||
    fail "a file changed, and the package code did not"
[[ "$(property "$changed_source" ARPNOREPAIR)" == 0 &&
    "$(property "$changed_source" ProductCode)" == "$(property "$msi" ProductCode)" ]] ||
    fail "the installer with its source changed is not this product with that change"
[[ "$(summary "$changed_source" 'Revision number (UUID)')" != "$(summary "$msi" 'Revision number (UUID)')" ]] ||
    fail "the WiX source changed, and the package code did not"
[[ $failed == 0 ]] && echo "$msi: $(wc -c <"$msi") bytes"
exit $failed
