#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_verify_release.sh SOURCE: SOURCE's verify_release.sh, on releases
# that make_release.sh makes of a small repository whose builds a stand-in
# cmake makes at once, with throwaway minisign keys. A signed release is
# the same bytes twice and verifies with its public key; an unsigned one
# says so and verifies by its hashes. A wrong public key, a signature
# over another file, a file changed or gone, and a rebuild that differs
# are each refused, naming the file; tools that differ from the recorded
# ones are named before the files.
# shellcheck disable=SC2154  # repo, version and release are make_stand_in's
set -euo pipefail
source_tree=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=stand_in_release.sh
source "$(dirname "${BASH_SOURCE[0]}")/stand_in_release.sh"
make_stand_in "$source_tree" "$scratch"
forget_signing_keys
verify() { PATH="$scratch/bin:$PATH" "$repo/packaging/verify_release.sh" "$@"; }
fail() { echo "$1" >&2; exit 1; }

keys="$scratch/keys"
mkdir "$keys"
minisign -G -W -p "$keys/release.pub" -s "$keys/release.key" >/dev/null
minisign -G -W -p "$keys/other.pub" -s "$keys/other.key" >/dev/null

# Unsigned: said so, and verified by the hashes alone.
said=$(release 2>&1) || fail "$said"
[[ "$(tail -n 1 <<<"$said")" == "Unsigned: no signing key was given" ]] || fail "an unsigned release ends: $said"
said=$(verify "$release" 2>&1) || fail "an unsigned release does not verify: $said"
grep -qx "SHA256SUMS: unsigned; the files are checked against it alone" <<<"$said" || fail "unsigned is not said: $said"
while read -r name; do
    grep -qx "$name: reproduced" <<<"$said" || fail "$name is not said to be reproduced: $said"
done < <(find "$release" -mindepth 1 -name 'velbrask*' ! -name '*.tar.gz' -printf '%f\n')

# Signed twice with one key: the same bytes, and verified by its public key.
signed="$scratch/signed"
VELBRASK_MINISIGN_KEY="$keys/release.key" release >/dev/null 2>&1
mv "$release" "$signed"
VELBRASK_MINISIGN_KEY="$keys/release.key" release >/dev/null 2>&1
diff -r "$signed" "$release" >&2 || fail "two signed releases differ"
said=$(verify "$signed" "$keys/release.pub" 2>&1) || fail "a signed release does not verify: $said"
grep -qx "SHA256SUMS: signed by the key in $keys/release.pub" <<<"$said" || fail "the key is not named: $said"

# Each copy is the signed release with one thing wrong, and the words
# that refuse it.
buildinfo="velbrask-$version.buildinfo"
read -r _ _ package _ < <(release_builds "$version")
while IFS='|' read -r what change refusal; do
    copy="$scratch/copy"
    rm -rf "$copy"
    cp -r "$signed" "$copy"
    (cd "$copy" && eval "$change")
    public_key="$keys/release.pub"
    [[ "$what" != "a wrong public key" ]] || public_key="$keys/other.pub"
    if said=$(verify "$copy" "$public_key" 2>&1); then
        fail "$what is not refused: $said"
    fi
    grep -qF -- "$refusal" <<<"$said" || fail "$what is refused saying: $said"
done <<CASES
a wrong public key|:|SHA256SUMS: its signature, SHA256SUMS.minisig, is not one by the key in $keys/other.pub
a signature over another file|minisign -S -s "$keys/release.key" -m $buildinfo -x SHA256SUMS.minisig >/dev/null|SHA256SUMS: its signature, SHA256SUMS.minisig, is not one by the key
a file changed|echo >>$package|$package: differs from its hash in SHA256SUMS
a file gone|rm $package|$package: missing
a file added|touch velbrask-extra.exe|velbrask-extra.exe: not in SHA256SUMS
SHA256SUMS's own signature gone|rm SHA256SUMS.minisig|SHA256SUMS: unsigned (no SHA256SUMS.minisig)
CASES

# A file that its source does not make, listed with its own hash: found by
# the rebuild. Tools other than the recorded ones are named first.
# relisted CHANGE: a copy of the release, changed, unsigned and listed again.
relisted() {
    copy="$scratch/copy"
    rm -rf "$copy"
    cp -r "$release" "$copy"
    rm "$copy/SHA256SUMS.minisig"
    (cd "$copy" && eval "$1" && mapfile -t listed < <(cut -c67- SHA256SUMS) &&
        sha256sum -- "${listed[@]}" >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS)
}
# shellcheck disable=SC2016  # expanded where the change is made
relisted 'echo "not built" >"$package"'
if said=$(verify "$copy" 2>&1); then
    fail "a file its source does not make is not refused: $said"
fi
grep -qx "$package: differs" <<<"$said" || fail "the rebuild's difference is not named: $said"
# A version is a folder's name to the check: one that leads elsewhere is
# refused before anything is made.
relisted "sed -i 's|^Version: .*|Version: ../../elsewhere|' $buildinfo"
if said=$(verify "$copy" 2>&1) || [[ "$said" != *"$buildinfo: its version, \"../../elsewhere\", is not one"* ]]; then
    fail "a version that leads elsewhere is not refused: $said"
fi
mkdir "$scratch/other-bin"
cp "$scratch/bin/cmake" "$scratch/other-bin/cmake"
if said=$(PATH="$scratch/other-bin:$PATH" "$repo/packaging/verify_release.sh" "$release" 2>&1); then
    fail "other tools are not named: $said"
fi
first=$(grep -n "^tools for $package: the release's $scratch/bin/cmake (no Debian package); here $scratch/other-bin/cmake (no Debian package)$" \
    <<<"$said" | cut -d: -f1 | sed -n 1p)
reproduced=$(grep -n "^$package: reproduced$" <<<"$said" | cut -d: -f1)
[[ -n "$first" && -n "$reproduced" && "$first" -lt "$reproduced" ]] || fail "the tools are not named first: $said"
grep -qx "$buildinfo: differs" <<<"$said" || fail "the tools file is said to reproduce: $said"
echo "make_release.sh signs, and verify_release.sh refuses, as they should"
