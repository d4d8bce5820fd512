#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_reproducible.sh A B: each package that one build of a commit made, in
# A, is in B, which another build made, as the same bytes; where it is not,
# says which files inside differ.
set -euo pipefail
a="$1" b="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
[[ -n "$(ls "$a")" ]] || { echo "no packages in $a" >&2; exit 1; }
for package in "$a"/*; do
    name=$(basename "$package")
    if [[ ! -f "$b/$name" ]]; then
        status=1
        echo "missing from $b: $name" >&2
        continue
    fi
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
        # msidump writes the binary streams, the icon among them, where it runs.
        ours=$(realpath "$package") theirs=$(realpath "$b/$name")
        (cd "$scratch/a" && msidump -s -t -d . "$ours" >/dev/null) &&
            (cd "$scratch/b" && msidump -s -t -d . "$theirs" >/dev/null)
        diff <(msiinfo suminfo "$package") <(msiinfo suminfo "$b/$name") >&2 || true
        ;;
    *) continue ;;
    esac
    diff -rq "$scratch/a" "$scratch/b" >&2 || true
    rm -rf "$scratch"/a "$scratch"/b
done
exit "$status"
