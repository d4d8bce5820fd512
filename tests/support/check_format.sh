#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_format.sh CLANG_FORMAT: every C++ file that git tracks is formatted as
# .clang-format says. Run from the source tree.
set -euo pipefail
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r "$1" --dry-run --Werror
