# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by the package checks.

# require_file_list WANTED ACTUAL: two sorted lists of a package's files; ends
# the check with the difference unless they are the same.
require_file_list() {
    [[ "$2" != "$1" ]] || return 0
    echo "unexpected file list:" >&2
    diff <(echo "$1") <(echo "$2") >&2 || true
    exit 1
}
