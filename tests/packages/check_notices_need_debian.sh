#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_notices_need_debian.sh SOURCE CMAKE: only making a package asks
# Debian's package database for the third-party notices. Without dpkg the
# project still configures; making the notices stops with a message that
# says what is missing, for each way the database can fail them.
set -euo pipefail
# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source="$1" cmake="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Everything a build finds on PATH but dpkg.
mkdir "$scratch/no-dpkg" "$scratch/fake"
ln -s /usr/bin/* "$scratch/no-dpkg/"
rm "$scratch/no-dpkg"/dpkg*
if ! env PATH="$scratch/no-dpkg" "$cmake" -S "$source" -B "$scratch/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DVELBRASK_BUILD_TESTS=OFF >"$scratch/configure.log" 2>&1; then
    fail "without dpkg the project does not configure:"
    cat "$scratch/configure.log" >&2
fi

# A package that dpkg knows but has only unpacked (dpkg -S asks dpkg-query too).
cat >"$scratch/fake/dpkg-query" <<'FAKE'
#!/bin/sh
[ "$1" = -W ] || exec /usr/bin/dpkg-query "$@"
printf 'unpacked 1.0'
FAKE
ln -s /usr/bin/dpkg "$scratch/fake/dpkg"
chmod +x "$scratch/fake/dpkg-query"
library=$(realpath /usr/lib/x86_64-linux-gnu/libQt6Core.so.6)
package=$(dpkg -S "$library" | cut -d: -f1)
touch "$scratch/nobodys.a"

# name | PATH | linked file | what the message must say
cases=(
    "no dpkg|$scratch/no-dpkg|$library|dpkg is not here"
    "package only unpacked|$scratch/fake|$library|need the Debian package $package, which is not installed (its status is 'unpacked')"
    "file of no package|/usr/bin|$scratch/nobodys.a|$scratch/nobodys.a belongs to no installed Debian package"
    "file not there|/usr/bin|$scratch/missing.a|$scratch/missing.a, which the compiler did not find"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name path linked message <<<"$case"
    rm -rf "$scratch/staged"
    status=0
    env PATH="$path" "$cmake" -Dnotices_linked="$linked" -Dnotices_output=notices.txt \
        -DCPACK_TEMPORARY_DIRECTORY="$scratch/staged" -DCPACK_PACKAGING_INSTALL_PREFIX=/ \
        -P "$source/packaging/MakeThirdPartyNotices.cmake" >"$scratch/out" 2>&1 || status=$?
    said=$(tr -s ' \n' ' ' <"$scratch/out")
    if ((status == 0)) || [[ "$said" != *"$message"* ]]; then
        fail "$name: exit $status, not a failure that says \"$message\":"
        cat "$scratch/out" >&2
    elif [[ -e "$scratch/staged/notices.txt" ]]; then
        fail "$name: notices were written"
    else
        echo "ok   $name: $message"
    fi
done
exit $failed
