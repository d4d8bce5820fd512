#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_release_reproduces.sh RELEASE OUT OURS [GENERATOR]: another build's
# packages, made into OUT as this_build_packages.sh makes them from OURS and
# GENERATOR, are in the release folder RELEASE as the same bytes. Skipped
# (77), saying so, where that build is not there: ./dev.sh test makes it
# before the Windows tests.
set -euo pipefail
release="$1" out="$2" ours="$3" generator="${4:-}"
if [[ ! -e "$ours" ]]; then
    echo "skipped: no build at $ours to compare with the release; ./dev.sh test makes it first" >&2
    exit 77
fi
here="$(dirname "${BASH_SOURCE[0]}")"
"$here/this_build_packages.sh" "$out" "$ours" "$generator"
"$here/check_reproducible.sh" "$out" "$release"
