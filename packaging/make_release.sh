#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# make_release.sh SOURCE: every file of a release, from the commit SOURCE has
# checked out, into SOURCE/build/velbrask-<version>-release/: the source
# archive, and the .deb, the Windows zip and installer, the page and the
# site's zip, each built from that archive unpacked, as a packager builds it;
# then SHA256SUMS of them all. A work tree with changes is refused, so that
# every file comes from one commit. The builds store the commit's time, so
# running it again gives the same bytes.
set -euo pipefail
source=$(realpath "$1")
cd "$source"
changes=$(git status --porcelain --untracked-files=normal)
if [[ -n "$changes" ]]; then
    echo "make_release.sh: the work tree has changes; commit or remove them first:" >&2
    echo "$changes" >&2
    exit 1
fi
version=$(sed -n 's/^project(velbrask VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "make_release.sh: no version in CMakeLists.txt" >&2; exit 1; }
name="velbrask-$version"
out="$source/build/$name-release"
work="$source/build/$name-release-work"
rm -rf "$out" "$work"
mkdir -p "$out" "$work"
trap 'rm -rf "$work"' EXIT

git archive --format=tar.gz --prefix="$name/" --output="$out/$name.tar.gz" HEAD
tar -C "$work" -xzf "$out/$name.tar.gz"
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
# workflow | where it leaves its files, in the unpacked tree | which
built=(
    "deb|build/release/package|velbrask_*.deb"
    "windows-packages|build/windows-release/package|velbrask-*-win64.*"
    "web-page|build/web-release/page|velbrask-*.html velbrask-*-site.zip"
)
for case in "${built[@]}"; do
    IFS='|' read -r workflow folder files <<<"$case"
    echo "== $workflow"
    (cd "$work/$name" && cmake --workflow --preset "$workflow")
    # Globs, each to match at least one file.
    for pattern in $files; do
        # shellcheck disable=SC2086
        cp "$work/$name/$folder/"$pattern "$out/"
    done
done
(cd "$out" && sha256sum -- * >SHA256SUMS)
echo "== $out"
cat "$out/SHA256SUMS"
