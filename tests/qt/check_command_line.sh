#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_command_line.sh PROGRAM VERSION: --help and --version answer without
# a display, and fail where standard output takes nothing; Qt's own options
# are taken; any other argument is named, with its control characters and
# backslashes escaped, and refused with exit 2.
set -uo pipefail
program="$1" version="$2"
# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expected status | stdout | stderr (globs) | arguments, separated by spaces
cases=(
    "0|velbrask $version||--version"
    "0|velbrask $version||-v"
    "0|Usage: *--version*||--help"
    "0|Usage: *||--help-all"
    "2||*unexpected argument '--bogus'*|-platform offscreen --bogus"
    "2||*unexpected argument 'extra'*|-platform offscreen -style fusion extra"
    "2||*unexpected argument '\\\\x1B[2J'*|-platform offscreen "$'\e[2J'
    "2||*unexpected argument '\\\\x5Cx1B[2J'*|-platform offscreen \\x1B[2J"
)
for case in "${cases[@]}"; do
    IFS='|' read -r status out_pattern err_pattern arguments <<<"$case"
    read -ra arguments <<<"$arguments"
    out=$(timeout 30 "$program" "${arguments[@]}" 2>"$scratch/err")
    rc=$?
    err=$(cat "$scratch/err")
    # shellcheck disable=SC2053 # the patterns are globs
    if [[ $rc -ne $status || "$out" != $out_pattern || "$err" != $err_pattern || "$err" == *$'\e'* ]]; then
        fail "velbrask ${arguments[*]}: exit $rc, stdout '$out', stderr '$err'"
    fi
done

# An answer standard output does not take is a failure that says so, with
# the system's reason.
for option in --version --help --help-all; do
    timeout 30 "$program" "$option" >/dev/full 2>"$scratch/err"
    rc=$?
    [[ $rc -eq 1 && "$(cat "$scratch/err")" == "velbrask: cannot write to standard output: No space left on device" ]] ||
        fail "velbrask $option >/dev/full: exit $rc, stderr '$(cat "$scratch/err")'"
done
exit $failed
