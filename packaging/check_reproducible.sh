#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_reproducible.sh: builds the .deb, the zip and the exes twice, from
# this tree and from a copy of it whose files are all newer, in two build
# directories, with SOURCE_DATE_EPOCH unset so that the build takes the
# commit's time itself, and requires the same bytes.
set -euo pipefail
source_a="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source_b="$scratch/other-source"
mkdir "$source_b"
# -m: the copy's files get today's times, as a fresh clone's do.
tar -C "$source_a" --exclude=./build -cf - . | tar -C "$source_b" -xmf -
unset SOURCE_DATE_EPOCH

build() {
    local source="$1" build="$2"
    cmake -S "$source" --preset release -B "$build/linux" >/dev/null
    cmake --build "$build/linux" >/dev/null
    (cd "$build/linux" && cpack -G DEB >/dev/null)
    cmake -S "$source" --preset windows-release -B "$build/windows" >/dev/null
    cmake --build "$build/windows" >/dev/null
    (cd "$build/windows" && cpack -G ZIP >/dev/null)
}
build "$source_a" "$scratch/build-a"
build "$source_b" "$scratch/build-b"

status=0
for artefact in linux/package/velbrask_*.deb windows/package/velbrask-*-win64.zip \
    windows/ui/win32/velbrask.exe windows/cli/velbrask-report.exe; do
    a=$(echo "$scratch"/build-a/$artefact) b=$(echo "$scratch"/build-b/$artefact)
    if cmp -s "$a" "$b"; then
        echo "same bytes: $(basename "$a")"
        continue
    fi
    status=1
    echo "differs: $(basename "$a")" >&2
    case "$a" in
    *.deb) dpkg-deb -R "$a" "$scratch/unpacked-a" && dpkg-deb -R "$b" "$scratch/unpacked-b" ;;
    *.zip) unzip -q "$a" -d "$scratch/unpacked-a" && unzip -q "$b" -d "$scratch/unpacked-b" ;;
    *) continue ;;
    esac
    diff -rq "$scratch/unpacked-a" "$scratch/unpacked-b" >&2 || true
    rm -rf "$scratch"/unpacked-*
done
exit "$status"
