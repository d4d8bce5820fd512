# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by the test scripts that check several things and report each:
# fail notes a failure and goes on, so that one run names every fault; the
# script ends with exit "$failed".
failed=0
fail() {
    echo "FAIL $*" >&2
    failed=1
}
