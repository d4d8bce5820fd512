#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_release_script.sh SOURCE: SOURCE's make_release.sh, on a small
# repository whose builds a stand-in cmake makes at once: an untracked file
# is a change, and refused; an earlier release leaves nothing in the new
# one; a workflow that fails, even after making its files, stops the
# release and leaves no folder of it.
# shellcheck disable=SC2154  # repo, version and release are make_stand_in's
set -euo pipefail
# shellcheck source=file_list.sh
source "$(dirname "${BASH_SOURCE[0]}")/file_list.sh"
source_tree=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shellcheck source=stand_in_release.sh
source "$(dirname "${BASH_SOURCE[0]}")/stand_in_release.sh"
make_stand_in "$source_tree" "$scratch"

touch "$repo/notes.txt"
if said=$(release 2>&1) || ! grep -q "the work tree has changes" <<<"$said" || ! grep -q "notes.txt" <<<"$said"; then
    echo "an untracked file is not refused as a change: $said" >&2
    exit 1
fi
rm "$repo/notes.txt"

mkdir -p "$release" "$release.partial"
# An earlier version's files, in the folder and in a partial one.
read -r _ _ earlier _ < <(release_builds 0.9)
touch "$release/$earlier" "$release.partial/$earlier"
release >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }
packages=$(release_builds "$version" | cut -d' ' -f3- | tr ' ' '\n')
require_file_list "$(printf '%s\n' SHA256SUMS "velbrask-$version.tar.gz" "velbrask-$version.buildinfo" "$packages" |
    LC_ALL=C sort)" "$(find "$release" -mindepth 1 -printf '%f\n' | LC_ALL=C sort)"
[[ ! -e "$release.partial" ]] || { echo "the release left its partial folder" >&2; exit 1; }
# The tools file names the commit, and for each file the tools that made
# it: here the stand-in cmake, which no Debian package holds.
buildinfo="$release/velbrask-$version.buildinfo"
grep -qx "Commit: $(git -C "$repo" rev-parse HEAD)" "$buildinfo" || { echo "the tools file names no commit" >&2; exit 1; }
for file in $packages; do
    grep -qx " $file: $scratch/bin/cmake (no Debian package)" "$buildinfo" ||
        { echo "the tools file does not say what made $file:" >&2; cat "$buildinfo" >&2; exit 1; }
done

while read -r workflow _; do
    if said=$(FAIL_WORKFLOW=$workflow release 2>&1) || ! grep -q "stopped, nothing released" <<<"$said"; then
        echo "a failing $workflow workflow did not stop the release: $said" >&2
        exit 1
    fi
    [[ ! -e "$release" && ! -e "$release.partial" ]] ||
        { echo "a failing $workflow workflow left a release folder" >&2; exit 1; }
done < <(release_builds "$version")
echo "make_release.sh: refuses, replaces and stops as it should"
