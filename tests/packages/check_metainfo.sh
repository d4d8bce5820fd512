#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_metainfo.sh APPSTREAMCLI validate METAINFO | validate-tree ROOT: the
# metadata, alone or as installed, passes this system's AppStream validator.
# The one warning allowed is the missing homepage, which newer validators
# give and the project does not have.
set -euo pipefail
appstreamcli="$1" command="$2" target="$3"
status=0
findings=$("$appstreamcli" "$command" --no-net "$target" 2>&1) || status=$?
echo "$findings"
((status == 0)) && exit 0
# Lines such as "W: org.velbrask.Velbrask:~: url-homepage-missing".
failing=$(sed -nE 's/^[EW]: [^:]*:[^:]*: ([A-Za-z0-9-]+).*/\1/p' <<<"$findings" | grep -vx url-homepage-missing || true)
if [[ -n "$failing" || "$findings" != *"W: "*": url-homepage-missing"* ]]; then
    echo "FAIL the validator exits $status for more than the missing homepage: ${failing:-(no finding it names)}" >&2
    exit 1
fi
