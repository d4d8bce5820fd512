#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# this_build_packages.sh OUT OURS [GENERATOR]: this build's packages, in OUT:
# the files in the folder OURS, or, with GENERATOR, what CPack makes with it
# from the build whose CPackConfig.cmake OURS is.
set -euo pipefail
out="$1" ours="$2" generator="${3:-}"
rm -rf "$out"
mkdir -p "$out"
if [[ -n "$generator" ]]; then
    if ! cpack --config "$ours" -G "$generator" -B "$out.cpack" >"$out.log" 2>&1; then
        cat "$out.log" >&2
        exit 1
    fi
    find "$out.cpack" -maxdepth 1 -type f -exec cp {} "$out/" \;
    rm -rf "$out.cpack"
else
    find "$ours" -maxdepth 1 -type f -exec cp {} "$out/" \;
fi
echo "this build: $(ls "$out")"
