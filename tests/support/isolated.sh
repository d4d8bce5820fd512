#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# isolated.sh [NAME=VALUE...] COMMAND [ARG...]: runs COMMAND as env does, but
# with none of the caller's desktop session: a test decides for itself where
# and how its windows open.
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
clear_desktop_environment
exec env "$@"
