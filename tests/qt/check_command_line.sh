#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_command_line.sh PROGRAM VERSION: --help and --version answer without
# a display; Qt's own options are taken; any other argument is named, with
# its control characters escaped, and refused with exit 2.
set -uo pipefail
program="$1" version="$2"
failed=0
run() {  # expected-status stdout-pattern stderr-pattern arguments...
    local status=$1 out_pattern=$2 err_pattern=$3
    shift 3
    local out err rc
    out=$(timeout 30 "$program" "$@" 2>"$scratch/err")
    rc=$?
    err=$(cat "$scratch/err")
    # shellcheck disable=SC2053 # the patterns are globs
    if [[ $rc -ne $status || "$out" != $out_pattern || "$err" != $err_pattern || "$err" == *$'\e'* ]]; then
        echo "FAIL velbrask $*: exit $rc, stdout '$out', stderr '$err'" >&2
        failed=1
    fi
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run 0 "velbrask $version" "" --version
run 0 "velbrask $version" "" -v
run 0 "Usage: *--version*" "" --help
run 0 "Usage: *" "" --help-all
run 2 "" "*unexpected argument '--bogus'*" -platform offscreen --bogus
run 2 "" "*unexpected argument 'extra'*" -platform offscreen -style fusion extra
run 2 "" "*unexpected argument '\\\\x1B[2J'*" -platform offscreen $'\e[2J'
exit $failed
