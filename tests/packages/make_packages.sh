#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# make_packages.sh SOURCE WORKFLOW PACKAGES OUT: makes the packages as a
# developer does, with the workflow preset WORKFLOW, twice: from a copy of
# SOURCE as it stands (OUT/a) and from a copy whose files are all newer, as a
# fresh clone's are (OUT/b). Each copy builds in a tree of its own with
# SOURCE_DATE_EPOCH unset, so that the build takes the commit's time itself.
# PACKAGES is where the workflow leaves the packages, from the source tree.
set -euo pipefail
source="$1" workflow="$2" packages="$3" out="$4"
unset SOURCE_DATE_EPOCH
rm -rf "$out"
mkdir -p "$out"
for copy in a b; do
    tree="$out/source-$copy"
    mkdir "$tree"
    unpack=(-x -f -)
    [[ "$copy" == b ]] && unpack+=(-m)
    tar -C "$source" --exclude=./build -cf - . | tar -C "$tree" "${unpack[@]}"
    if ! (cd "$tree" && cmake --workflow --preset "$workflow") >"$out/$copy.log" 2>&1; then
        cat "$out/$copy.log" >&2
        exit 1
    fi
    mkdir "$out/$copy"
    find "$tree/$packages" -maxdepth 1 -type f -exec cp {} "$out/$copy/" \;
    rm -rf "$tree"
    echo "$workflow ($copy): $(ls "$out/$copy")"
done
