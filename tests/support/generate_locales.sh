#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# generate_locales.sh DIR NAME...: compiles NAME.UTF-8 into DIR for LOCPATH.
set -euo pipefail
dir="$1"
shift
mkdir -p "$dir"
for name in "$@"; do
    localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8"
done
