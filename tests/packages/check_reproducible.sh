#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_reproducible.sh A B: the packages that two builds of one commit made
# are the same bytes; where they are not, says which files inside differ.
set -euo pipefail
a="$1" b="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
[[ "$(ls "$a")" == "$(ls "$b")" && -n "$(ls "$a")" ]] || { echo "the builds made different packages: $(ls "$a") / $(ls "$b")" >&2; exit 1; }
for package in "$a"/*; do
    name=$(basename "$package")
    if cmp -s "$package" "$b/$name"; then
        echo "same bytes: $name"
        continue
    fi
    status=1
    echo "differs: $name" >&2
    case "$name" in
    *.deb) dpkg-deb -R "$package" "$scratch/a" && dpkg-deb -R "$b/$name" "$scratch/b" ;;
    *.zip) unzip -q "$package" -d "$scratch/a" && unzip -q "$b/$name" -d "$scratch/b" ;;
    *.msi)
        mkdir "$scratch/a" "$scratch/b"
        msidump -s -t -d "$scratch/a" "$package" >/dev/null && msidump -s -t -d "$scratch/b" "$b/$name" >/dev/null
        diff <(msiinfo suminfo "$package") <(msiinfo suminfo "$b/$name") >&2 || true
        ;;
    *) continue ;;
    esac
    diff -rq "$scratch/a" "$scratch/b" >&2 || true
    rm -rf "$scratch"/a "$scratch"/b
done
exit "$status"
