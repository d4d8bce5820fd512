#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# make_release.sh SOURCE: every file of a release, from the commit SOURCE has
# checked out, into SOURCE/build/velbrask-<version>-release/: the source
# archive, and the packages that release_files.txt names, each built by its
# workflow from that archive unpacked, as a packager builds it; the tools
# that built each, in velbrask-<version>.buildinfo; then SHA256SUMS of them
# all. A work tree with changes is refused, so that every
# file comes from one commit. The builds store one time, SOURCE_DATE_EPOCH
# if set, else the commit's, which the archive carries, so running it again
# gives the same bytes. The folder has
# its name only once every file is in it; the builds' output is in
# SOURCE/build/velbrask-<version>-release.log.
set -euo pipefail
# shellcheck source=release_files.sh
source "$(dirname "${BASH_SOURCE[0]}")/release_files.sh"
if (($# != 1)); then
    echo "usage: make_release.sh SOURCE" >&2
    exit 2
fi
source=$(realpath "$1")
cd "$source"
changes=$(git status --porcelain --untracked-files=normal)
if [[ -n "$changes" ]]; then
    echo "make_release.sh: the work tree has changes; commit or remove them first:" >&2
    echo "$changes" >&2
    exit 1
fi
version=$(project_version .)
builds=$(release_builds "$version")
name="velbrask-$version"
out="$source/build/$name-release"
# Assembled here, and given the release's name only once it is whole.
partial="$out.partial"
work="$source/build/$name-release-work"
log="$source/build/$name-release.log"
rm -rf "$out" "$partial" "$work"
mkdir -p "$partial" "$work"
: >"$log"
finish() {
    local status=$?
    rm -rf "$work"
    ((status == 0)) || { rm -rf "$partial"; echo "make_release.sh: stopped, nothing released; the log is $log" >&2; }
}
trap finish EXIT

# Whatever the cache of a workflow's build names of these, its C++ compiler
# and cmake: the tools that made its files.
tool_settings="CMAKE_MAKE_PROGRAM Qt6_DIR WIXL PYTHON3"
# tools_of BUILD_DIR: each tool's Debian package and version, or its path
# where no package holds it, on one line.
tools_of() {
    local setting path owner tools=()
    local -x LC_ALL=C
    for path in "$(command -v cmake)" $(for setting in $tool_settings; do
        sed -n "s/^$setting:[A-Z]*=\(\/.*\)/\1/p" "$1/CMakeCache.txt" 2>/dev/null
    done; sed -n 's/^set(CMAKE_CXX_COMPILER "\(\/.*\)")$/\1/p' "$1"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null); do
        path=$(realpath -e "$path" 2>/dev/null) || continue
        # A folder may be several packages': the first named. sed reads the
        # list whole; head could end it with SIGPIPE, a failure under pipefail.
        if owner=$(dpkg-query --search "$path" 2>/dev/null | grep -v '^diversion' | sed -n 1p | cut -d: -f1 | cut -d, -f1) &&
            [[ -n "$owner" ]]; then
            tools+=("$(dpkg-query --show --showformat='${Package} (= ${Version})' "$owner")")
        else
            tools+=("$path (no Debian package)")
        fi
    done
    printf '%s\n' "${tools[@]}" | LC_ALL=C sort -u | paste -sd, | sed 's/,/, /g'
}

# Each file's mode as git's default gives it, whatever a user's tar.umask.
git -c tar.umask=0002 archive --format=tar.gz --prefix="$name/" --output="$partial/$name.tar.gz" HEAD
tar -C "$work" -xzf "$partial/$name.tar.gz"
released=("$name.tar.gz")
buildinfo="$partial/$name.buildinfo"
{
    echo "Source: velbrask"
    echo "Version: $version"
    echo "Commit: $(git rev-parse HEAD)"
    echo "Build-Date: $(LC_ALL=C date -u -R -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}")"
    echo "Built-With:"
} >"$buildinfo"
while read -r workflow folder files; do
    echo "== $workflow"
    (cd "$work/$name" && cmake --workflow --preset "$workflow") </dev/null >>"$log" 2>&1
    read -ra files <<<"$files"
    for file in "${files[@]}"; do
        [[ -f "$work/$name/$folder/$file" ]] ||
            { echo "make_release.sh: the $workflow workflow made no $folder/$file" >&2; exit 1; }
        cp "$work/$name/$folder/$file" "$partial/"
        released+=("$file")
        echo " $file: $(tools_of "$work/$name/${folder%/*}")" >>"$buildinfo"
    done
done <<<"$builds"
released+=("$name.buildinfo")
(cd "$partial" && sha256sum -- "${released[@]}" >SHA256SUMS)
mv "$partial" "$out"
echo "== $out"
cat "$out/SHA256SUMS"
