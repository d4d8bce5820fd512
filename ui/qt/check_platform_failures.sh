#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_platform_failures.sh PROGRAM: wherever the window cannot be opened,
# the program says why in one message and exits 1: no abort, no core file.
set -uo pipefail
program="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
ulimit -c unlimited

# environment | what the message must name
cases=(
    "|neither DISPLAY nor WAYLAND_DISPLAY is set"
    "DISPLAY=:9797|could not connect to display :9797"
    "DISPLAY=not-a-display|could not connect to display not-a-display"
    "WAYLAND_DISPLAY=no-such-compositor|cannot open the window"
    "QT_QPA_PLATFORM=no-such-platform|no-such-platform"
)
failed=0
for case in "${cases[@]}"; do
    environment="${case%%|*}" reason="${case#*|}"
    # shellcheck disable=SC2086 # the environment is one NAME=VALUE word or none
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment timeout 30 "$program" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    message=$(cat "$scratch/err")
    lines=$(wc -l < "$scratch/err")
    if [[ $status -ne 1 || "$message" != velbrask:*"$reason"* || "$message" != *velbrask-report* || $lines -ne 2 ]]; then
        echo "FAIL ${environment:-nothing set}: exit $status, stderr:" >&2
        echo "$message" >&2
        failed=1
    else
        echo "ok   ${environment:-nothing set}: $(head -1 "$scratch/err")"
    fi
    if compgen -G "$scratch/core*" >/dev/null; then
        echo "FAIL ${environment:-nothing set}: left a core file" >&2
        rm -f "$scratch"/core*
        failed=1
    fi
done
exit $failed
