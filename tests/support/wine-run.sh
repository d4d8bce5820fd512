#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# wine-run.sh DIR PROGRAM [ARGS]: runs a Windows program in the Wine session
# that wine-session.sh started in DIR, so that Wine's start-up is paid once
# per test run.
set -euo pipefail
session=$(realpath -m "$1")  # Wine wants its prefix absolute
shift
[[ -s "$session/display" ]] || { echo "no Wine session in $session: run wine-session.sh start" >&2; exit 1; }
# shellcheck source=wine-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
DISPLAY=":$(cat "$session/display")"
export DISPLAY
exec wine "$@"
