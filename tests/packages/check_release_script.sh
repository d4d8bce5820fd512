#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_release_script.sh SOURCE: SOURCE's make_release.sh, on a small
# repository whose builds a stand-in cmake makes at once: an untracked file
# is a change, and refused; an earlier release leaves nothing in the new
# one; a workflow that fails, even after making its files, stops the
# release and leaves no folder of it. With throwaway keys: a key that does
# not open stops the release, saying why, before anything is built; a key's
# password, given through the environment, signs and stays out of the build
# folder and the log, and the last line says what was signed.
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
forget_signing_keys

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
fail() { echo "$1" >&2; exit 1; }
keys="$scratch/keys"
mkdir "$keys"
printf 'right\nright\n' | minisign -G -p "$keys/locked.pub" -s "$keys/locked.key" >/dev/null 2>&1
openssl req -x509 -newkey rsa:2048 -subj "/CN=Velbrask test" -days 2 -passout pass:right \
    -keyout "$keys/authenticode.key" -out "$keys/authenticode.crt" 2>/dev/null
openssl pkcs12 -export -inkey "$keys/authenticode.key" -in "$keys/authenticode.crt" -passin pass:right \
    -passout pass:right -out "$keys/authenticode.p12"

# Keys that do not open: the release stops, says which and why, and
# builds nothing.
rm -rf "$repo/build"
while IFS='|' read -r what settings refusal; do
    # shellcheck disable=SC2086,SC2163  # the settings are words
    if said=$(export $settings && release 2>&1); then
        fail "a release with $what was made"
    fi
    grep -qF -- "$refusal" <<<"$said" || fail "a release with $what stops saying: $said"
    [[ ! -e "$repo/build" ]] || fail "a release with $what left $(ls "$repo/build")"
done <<CASES
a wrong minisign password|VELBRASK_MINISIGN_KEY=$keys/locked.key VELBRASK_MINISIGN_PASSWORD=wrong|VELBRASK_MINISIGN_KEY does not open with the password given (VELBRASK_MINISIGN_PASSWORD): Wrong password for that key
no minisign key file|VELBRASK_MINISIGN_KEY=$keys/none.key|VELBRASK_MINISIGN_KEY names $keys/none.key, which is not a file
a wrong PKCS#12 password|VELBRASK_AUTHENTICODE_PKCS12=$keys/authenticode.p12 VELBRASK_AUTHENTICODE_PASSWORD=wrong|VELBRASK_AUTHENTICODE_PKCS12 does not open with the password given
a wrong key password|VELBRASK_AUTHENTICODE_KEY=$keys/authenticode.key VELBRASK_AUTHENTICODE_CERT=$keys/authenticode.crt VELBRASK_AUTHENTICODE_PASSWORD=wrong|VELBRASK_AUTHENTICODE_KEY does not open with the password given
a key without its certificate|VELBRASK_AUTHENTICODE_KEY=$keys/authenticode.key VELBRASK_AUTHENTICODE_PASSWORD=right|VELBRASK_AUTHENTICODE_KEY and VELBRASK_AUTHENTICODE_CERT go together
CASES

# Signed with a password, given through the environment, that stays out
# of the build folder and the log.
VELBRASK_MINISIGN_KEY="$keys/locked.key" VELBRASK_MINISIGN_PASSWORD=right release >"$scratch/log" 2>&1 ||
    fail "$(cat "$scratch/log")"
[[ "$(tail -n 1 "$scratch/log")" == "Signed: SHA256SUMS, with minisign, in SHA256SUMS.minisig" ]] ||
    fail "a signed release ends: $(tail -n 1 "$scratch/log")"
if grep -rqF right "$repo/build" "$scratch/log"; then
    fail "the key's password is in the build folder or the log"
fi
minisign -V -q -m "$release/SHA256SUMS" -p "$keys/locked.pub" || fail "minisign does not verify the release"
echo "make_release.sh: refuses, replaces and stops as it should"
