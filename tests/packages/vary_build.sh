#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# vary_build.sh REFERENCE COMMAND [ARG...]: runs COMMAND as another
# builder's machine would, against the one whose builds are in the folder
# REFERENCE, varying what Debian's reprotest varies:
# - VARIED_DIR, an empty folder for COMMAND to build in, on another kind of
#   file system than REFERENCE (a tmpfs against a disk, or the other way),
#   at a much longer path, seen through disorderfs, which lists every folder
#   in the reverse of the order the file system gives;
# - another umask, time zone and locale (Turkish, whose case rules differ).
# It runs in a mount and process namespace of its own, so that its mounts go
# and every process it started ends however it ends. A variation that this
# machine cannot make is named, and the others are made; one that is made
# is checked to be in effect.
set -euo pipefail
if (($# < 2)); then
    echo "usage: vary_build.sh REFERENCE COMMAND [ARG...]" >&2
    exit 2
fi
reference=$(realpath "$1")

if [[ -z "${VARY_BUILD_NAMESPACE:-}" ]]; then
    namespace=(unshare --mount --pid --fork --kill-child --mount-proc)
    ((EUID == 0)) || namespace+=(--map-root-user)
    if "${namespace[@]}" true 2>/dev/null; then
        VARY_BUILD_NAMESPACE=1 exec "${namespace[@]}" "$0" "$@"
    fi
    echo "not varied: no mount namespace here (unshare), so neither the file system nor the file order" >&2
    VARY_BUILD_NAMESPACE=none
fi
shift

scratch=$(mktemp -d)
disordered=
# disorderfs ends once its folder is unmounted; the namespace's end would
# take the mounts too, but a folder on a disk must be emptied.
cleanup() {
    [[ -z "$disordered" ]] || umount --lazy "$disordered"
    if mountpoint -q "$scratch"; then
        umount --lazy "$scratch"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# The file system: a tmpfs where REFERENCE is on a disk; a disk folder where
# it is on a tmpfs.
place="$scratch"
if [[ "$(stat -f -c %T "$reference")" != tmpfs ]]; then
    if [[ "$VARY_BUILD_NAMESPACE" == 1 ]] && mount -t tmpfs -o mode=0700 velbrask-varied "$scratch"; then
        echo "varied: a tmpfs, against $(stat -f -c %T "$reference") for $reference"
    else
        echo "not varied: the file system, $(stat -f -c %T "$scratch") as for $reference (no tmpfs could be mounted)" >&2
    fi
elif [[ "$(stat -f -c %T /var/tmp)" != tmpfs ]]; then
    place=$(mktemp -d -p /var/tmp)
    trap 'cleanup; rm -rf "$place"' EXIT
    echo "varied: $(stat -f -c %T "$place"), against a tmpfs for $reference"
else
    echo "not varied: the file system, a tmpfs as for $reference (/var/tmp is one too)" >&2
fi

# The path: longer than any the reference's builds have.
long="$place/a-build-path-much-longer-than-the-tests-own/$(printf 'deeper%.0s' {1..12})"
mkdir -p "$long/files"

# The order: disorderfs lists each folder reversed.
varied_dir="$long/files"
if [[ "$VARY_BUILD_NAMESPACE" == 1 ]] && command -v disorderfs >/dev/null &&
    mkdir "$long/disordered" && disorderfs --quiet --reverse-dirents=yes --shuffle-dirents=no "$long/files" "$long/disordered" 2>"$scratch.disorderfs"; then
    disordered="$long/disordered"
    varied_dir="$disordered"
    touch "$varied_dir"/{a,b,c}
    listed() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n'; }
    [[ "$(listed "$varied_dir" | tac)" == "$(listed "$long/files")" ]] ||
        { echo "disorderfs does not reverse the order of $varied_dir" >&2; exit 1; }
    rm "$varied_dir"/{a,b,c}
    echo "varied: every folder listed in reverse order, through disorderfs"
else
    echo "not varied: the file order (disorderfs: $(cat "$scratch.disorderfs" 2>/dev/null || echo 'not installed, or no FUSE'))" >&2
fi
rm -f "$scratch.disorderfs"

# The umask, the time zone and the locale.
if [[ "$(umask)" == 0077 ]]; then umask 0022; else umask 0077; fi
[[ "$(date +%z)" == +1400 ]] && zone=XYZ+12 || zone=XYZ-14
locales="$scratch/locales"
mkdir "$locales"
if localedef -i tr_TR -f UTF-8 "$locales/tr_TR.UTF-8" >/dev/null 2>&1 ||
    [[ -e "$locales/tr_TR.UTF-8/LC_CTYPE" ]]; then
    locale=tr_TR.UTF-8
    varied=(LOCPATH="$locales" LC_ALL="$locale")
else
    locale=C.UTF-8
    varied=(LC_ALL="$locale")
    echo "not varied: the locale's language (no localedef for tr_TR), C.UTF-8 only" >&2
fi
varied+=(TZ="$zone" VARIED_DIR="$varied_dir")
echo "varied: umask $(umask), time zone UTC$(TZ=$zone date +%:z), locale $locale, in $varied_dir"

env -u LANG -u LANGUAGE "${varied[@]}" "$@"
