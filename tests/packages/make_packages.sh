#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# make_packages.sh SOURCE WORKFLOW PACKAGES OUT OURS [GENERATOR]: the
# packages of two builds of SOURCE, to compare. OUT/a holds this build's, as
# this_build_packages.sh makes them from OURS and GENERATOR. OUT/b holds what
# the workflow preset WORKFLOW makes, as a developer runs it, from a copy of
# SOURCE whose files are all newer, as a fresh clone's are, in another
# place. PACKAGES is where the workflow leaves them, from the source tree.
# Both builds take SOURCE_DATE_EPOCH from the same environment.
set -euo pipefail
source="$1" workflow="$2" packages="$3" out="$4" ours="$5" generator="${6:-}"
rm -rf "$out"
"$(dirname "${BASH_SOURCE[0]}")/this_build_packages.sh" "$out/a" "$ours" "$generator"

tree="$out/source-b"
mkdir "$tree"
tar -C "$source" --exclude=./build -cf - . | tar -C "$tree" -x -m -f -
if ! (cd "$tree" && cmake --workflow --preset "$workflow") >"$out/b.log" 2>&1; then
    cat "$out/b.log" >&2
    exit 1
fi
mkdir "$out/b"
find "$tree/$packages" -maxdepth 1 -type f -exec cp {} "$out/b/" \;
rm -rf "$tree"
echo "$workflow, from a newer copy: $(ls "$out/b")"
