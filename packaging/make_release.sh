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
# gives the same bytes. With a key named in the environment (see
# HACKING.md), the Windows programs and installer are signed with
# Authenticode and SHA256SUMS with minisign, each at the builds' time; a key
# that does not open stops the release before anything is touched. The
# folder has its name only once every file is in it; the builds' output is
# in SOURCE/build/velbrask-<version>-release.log.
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
# The one time that the builds store, as they choose it.
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# A key that does not open stops the release before anything is built.
# A folder of signatures is verify_release.sh's, never a release's.
unset VELBRASK_AUTHENTICODE_SIGNATURES
authenticode="$source/packaging/windows/authenticode.sh"
if "$authenticode" keys; then
    "$authenticode" check
fi
minisign_key=${VELBRASK_MINISIGN_KEY:-}
if [[ -n "$minisign_key" ]]; then
    [[ -f "$minisign_key" && -r "$minisign_key" ]] ||
        { echo "make_release.sh: VELBRASK_MINISIGN_KEY names $minisign_key, which is not a file this user can read" >&2; exit 1; }
fi
# sign_list FILE SIGNATURE: FILE signed with the minisign key, its trusted
# comment holding the builds' time rather than the signing's. The password
# goes through a pipe.
sign_list() {
    local said
    said=$(printf '%s\n' "${VELBRASK_MINISIGN_PASSWORD:-}" |
        minisign -S -s "$minisign_key" -m "$1" -x "$2" -c "velbrask $version" \
            -t "timestamp:$epoch	file:${1##*/}" 2>&1 >/dev/null) && return 0
    sed '/^Password: *$/d' <<<"$said" >&2
    return 1
}
if [[ -n "$minisign_key" ]]; then
    trial=$(mktemp -d)
    echo "a trial of the key" >"$trial/list"
    if ! why=$(sign_list "$trial/list" "$trial/list.minisig" 2>&1); then
        rm -rf "$trial"
        echo "make_release.sh: VELBRASK_MINISIGN_KEY does not open with the password given (VELBRASK_MINISIGN_PASSWORD): $why" >&2
        exit 1
    fi
    rm -rf "$trial"
fi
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

# Each file's mode as git's default gives it, whatever a user's tar.umask.
git -c tar.umask=0002 archive --format=tar.gz --prefix="$name/" --output="$partial/$name.tar.gz" HEAD
tar -C "$work" -xzf "$partial/$name.tar.gz"
released=("$name.tar.gz")
buildinfo="$partial/$name.buildinfo"
buildinfo_head "$version" "$(git rev-parse HEAD)" "$epoch" >"$buildinfo"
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
signed=()
"$authenticode" keys && signed+=("the Windows programs and installer, with Authenticode")
if [[ -n "$minisign_key" ]]; then
    sign_list "$partial/SHA256SUMS" "$partial/SHA256SUMS.minisig"
    signed+=("SHA256SUMS, with minisign, in SHA256SUMS.minisig")
fi
mv "$partial" "$out"
echo "== $out"
cat "$out/SHA256SUMS"
if ((${#signed[@]})); then
    printf 'Signed: %s\n' "$(printf '%s; ' "${signed[@]}" | sed 's/; $//')"
else
    echo "Unsigned: no signing key was given"
fi
