#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_reproducible_check.sh CHECK: check_reproducible.sh (CHECK) on small
# packages of each kind it opens: one made twice alike passes; one that
# differs in one file fails, naming the package and the file inside; one
# missing from the second build fails, naming it.
set -euo pipefail
check="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# make_package KIND TEXT OUTPUT: a package of KIND holding notes.txt with TEXT.
make_package() {
    local tree="tree-$1-$2"
    mkdir -p "$tree/DEBIAN"
    echo "$2" >"$tree/notes.txt"
    case "$1" in
    deb)
        printf 'Package: test\nVersion: 1\nArchitecture: all\nMaintainer: test <test@localhost>\nDescription: test\n' \
            >"$tree/DEBIAN/control"
        dpkg-deb --root-owner-group --build "$tree" "$3" >/dev/null
        ;;
    zip) (cd "$tree" && python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w").write("notes.txt")' "$3") ;;
    msi)
        sed "s/TEXT/$2/" >"$tree/test.wxs" <<'WXS'
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{5B0C2D4E-6F70-4A81-92B3-C4D5E6F70819}" UpgradeCode="{6C1D3E5F-7081-4B92-A3C4-D5E6F708192A}"
           Name="TEXT" Version="1.0.0" Manufacturer="Test" Language="1033">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perUser"/>
    <Directory Id="TARGETDIR" Name="SourceDir"/>
    <Feature Id="Main" Level="1"/>
  </Product>
</Wix>
WXS
        wixl --output "$3" "$tree/test.wxs"
        ;;
    esac
}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# kind | where the two differ, as the check names it
for case in "deb|notes.txt" "zip|notes.txt" "msi|Property.idt"; do
    kind=${case%%|*} inside=${case#*|}
    mkdir -p "$kind/a" "$kind/b" "$kind/c"
    make_package "$kind" one "$scratch/$kind/a/test.$kind"
    cp "$kind/a/test.$kind" "$kind/b/"
    make_package "$kind" two "$scratch/$kind/c/test.$kind"
    said=$("$check" "$kind/a" "$kind/b" 2>&1) || fail "the same $kind twice is refused: $said"
    grep -q "same bytes: test.$kind" <<<"$said" || fail "the same $kind twice is not named: $said"
    if said=$("$check" "$kind/a" "$kind/c" 2>&1) || ! grep -q "differs: test.$kind" <<<"$said" ||
        ! grep -q "$inside" <<<"$said"; then
        fail "two ${kind}s that differ in $inside are not told apart by name: $said"
    fi
    if said=$("$check" "$kind/a" "$kind" 2>&1) || ! grep -q "missing from $kind: test.$kind" <<<"$said"; then
        fail "a $kind missing from the second build is not named: $said"
    fi
done
((failures == 0)) || exit 1
echo "check_reproducible.sh: tells each kind of package apart, naming the file inside"
