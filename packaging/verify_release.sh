#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# verify_release.sh FOLDER [PUBLIC_KEY]: whether the release in FOLDER is
# what its source makes. SHA256SUMS' signature is checked with PUBLIC_KEY,
# a minisign public key (or the release is said to be unsigned), then every
# file's hash. Then every file is built again from the release's own
# source archive, with this machine's tools and the release's time, in
# build/verify-velbrask-<version>/ beside this script's source, and compared
# with the release's. The Windows files are compared with their
# Authenticode signatures: the release's are put back on the rebuilt
# programs before the zip and the installer take them, since the
# installer's identity follows its programs' bytes; a signature that does
# not fit leaves its file unsigned, and so different. Tools that differ
# from those the release records are named first; then one line per file.
# Exits 0 only if every file is there, has its listed hash and reproduces.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=release_files.sh
source "$here/release_files.sh"
if (($# < 1 || $# > 2)); then
    echo "usage: verify_release.sh FOLDER [PUBLIC_KEY]" >&2
    exit 2
fi
folder=$(realpath "$1")
public_key=${2:+$(realpath "$2")}
[[ -d "$folder" ]] || { echo "verify_release.sh: $1 is not a folder" >&2; exit 2; }
[[ -z "$public_key" || -f "$public_key" ]] || { echo "verify_release.sh: $2 is not a file" >&2; exit 2; }
cd "$folder"

[[ -f SHA256SUMS ]] || { echo "SHA256SUMS: missing"; exit 1; }
if [[ -n "$public_key" ]]; then
    [[ -f SHA256SUMS.minisig ]] || { echo "SHA256SUMS: unsigned (no SHA256SUMS.minisig), so ${2} cannot vouch for it"; exit 1; }
    if ! why=$(minisign -V -q -m SHA256SUMS -x SHA256SUMS.minisig -p "$public_key" 2>&1); then
        echo "SHA256SUMS: its signature, SHA256SUMS.minisig, is not one by the key in ${2}: $why"
        exit 1
    fi
    echo "SHA256SUMS: signed by the key in ${2}"
elif [[ -f SHA256SUMS.minisig ]]; then
    echo "SHA256SUMS: signed, but not checked: no public key was given"
else
    echo "SHA256SUMS: unsigned; the files are checked against it alone"
fi

# Every listed file there with its hash, and nothing else beside them.
failed=0
listed=()
declare -A is_listed=()
while read -r hash name; do
    name=${name#\*}
    if [[ ! "$hash" =~ ^[0-9a-f]{64}$ || -z "$name" || "$name" == */* || "$name" == .* ]]; then
        echo "SHA256SUMS: a line that is not a hash and a file's name: $hash $name"
        exit 1
    fi
    listed+=("$name")
    is_listed[$name]=1
    if [[ ! -f "$name" ]]; then
        echo "$name: missing"
        failed=1
    elif [[ "$(sha256sum <"$name" | cut -d' ' -f1)" != "$hash" ]]; then
        echo "$name: differs from its hash in SHA256SUMS"
        failed=1
    fi
done <SHA256SUMS
for name in *; do
    [[ "$name" == SHA256SUMS || "$name" == SHA256SUMS.minisig ]] && continue
    [[ -n "${is_listed[$name]:-}" ]] || { echo "$name: not in SHA256SUMS"; failed=1; }
done
((failed == 0)) || { echo "Not rebuilt: the release is not what SHA256SUMS lists"; exit 1; }

buildinfo=$(printf '%s\n' "${listed[@]}" | grep -x 'velbrask-.*\.buildinfo' || true)
[[ -n "$buildinfo" ]] || { echo "velbrask-<version>.buildinfo: missing from SHA256SUMS"; exit 1; }
version=$(sed -n 's/^Version: //p' "$buildinfo")
# It names folders below: a version, and nothing that leads elsewhere.
[[ "$version" =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "$buildinfo: its version, \"$version\", is not one"; exit 1; }
name="velbrask-$version"
archive="$name.tar.gz"
[[ " ${listed[*]} " == *" $archive "* ]] || { echo "$archive: missing from SHA256SUMS"; exit 1; }
epoch=$(date -u -d "$(sed -n 's/^Build-Date: //p' "$buildinfo")" +%s)

work="$(realpath -m "$here/../build")/verify-$name"
log="$work.log"
rm -rf "$work"
mkdir -p "$work"
: >"$log"
tar -C "$work" -xzf "$archive"
source_tree="$work/$name"

# The release's Authenticode signatures, each named after its file.
"$source_tree/packaging/windows/authenticode.sh" signatures "$work/signatures" "${listed[@]}"

# shellcheck source=release_files.sh
builds=$(source "$source_tree/packaging/release_files.sh" && release_builds "$version")
echo "Rebuilding from $archive, with the release's time; the builds' output is in $log"
while read -r workflow _; do
    (cd "$source_tree" && forget_signing_keys && VELBRASK_AUTHENTICODE_SIGNATURES="$work/signatures" \
        SOURCE_DATE_EPOCH="$epoch" cmake --workflow --preset "$workflow") </dev/null >>"$log" 2>&1 ||
        echo "$workflow: its build failed; see $log"
done <<<"$builds"

# only_in LIST OTHER: the tools of LIST, a line of the tools file, that
# OTHER does not name.
only_in() {
    comm -23 <(LC_ALL=C sort <<<"${1//, /$'\n'}") <(LC_ALL=C sort <<<"${2//, /$'\n'}") |
        paste -sd, | sed 's/,/, /g'
}

# Tools first, then files.
rebuilt_info="$work/$buildinfo"
buildinfo_head "$version" "$(cat "$source_tree/cmake/commit")" "$epoch" >"$rebuilt_info"
lines=()
while read -r workflow build files; do
    used=$(tools_of "$source_tree/${build%/*}")
    for file in $files; do
        echo " $file: $used" >>"$rebuilt_info"
        recorded=$(sed -n "s/^ $file: //p" "$buildinfo")
        [[ "$used" == "$recorded" ]] ||
            echo "tools for $file: the release's $(only_in "$recorded" "$used"); here $(only_in "$used" "$recorded")"
        if [[ ! -f "$source_tree/$build/$file" ]]; then
            lines+=("$file: missing from the rebuild")
            failed=1
        elif cmp -s "$file" "$source_tree/$build/$file"; then
            lines+=("$file: reproduced")
        else
            lines+=("$file: differs")
            failed=1
        fi
    done
done <<<"$builds"
lines=("$archive: the source; its hash is as listed" "${lines[@]}")
if cmp -s "$buildinfo" "$rebuilt_info"; then
    lines+=("$buildinfo: reproduced")
else
    lines+=("$buildinfo: differs")
    failed=1
fi
printf '%s\n' "${lines[@]}"
if ((failed)); then
    echo "Not reproduced; the rebuild is kept in $work"
    exit 1
fi
rm -rf "$work"
echo "Reproduced: every file of $folder"
