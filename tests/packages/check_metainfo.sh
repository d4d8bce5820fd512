#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_metainfo.sh APPSTREAMCLI validate METAINFO | validate-tree ROOT: the
# metadata, alone or as installed, passes this system's AppStream validator
# with nothing to note, infos included: a validator that knows the
# developer's name notes its absence as an info. Allowed are only the
# homepage the project does not have, which newer validators ask for, and
# the developer tag that older ones do not know yet. What AppStream 1.0 asks
# of the developer, an id and a name, is checked here too, for a validator
# as old as Debian 12's says nothing of it.
set -euo pipefail
appstreamcli="$1" command="$2" target="$3"
metainfo="$target"
[[ "$command" == validate-tree ]] && metainfo=$(echo "$target"/usr/share/metainfo/*.metainfo.xml)
/usr/bin/python3 - "$metainfo" <<'PYTHON' || exit 1
import sys
import xml.etree.ElementTree as ElementTree

developer = ElementTree.parse(sys.argv[1]).getroot().find("developer")
name = developer.findtext("name", "").strip() if developer is not None else ""
if developer is None or not developer.get("id") or not name:
    sys.exit(f"FAIL {sys.argv[1]}: no <developer> with an id and a <name>")
PYTHON
findings=$("$appstreamcli" "$command" --no-net "$target" 2>&1) || true
echo "$findings"
# Lines such as "W: org.velbrask.Velbrask:~: url-homepage-missing" or
# "I: org.velbrask.Velbrask:7: unknown-tag developer", indented under the
# file's name when a tree is validated.
noted=$(sed -nE 's/^ *[EWI]: [^:]*:[^:]*: ([A-Za-z0-9-]+( [a-z]+)?).*/\1/p' <<<"$findings")
failing=$(grep -vxE 'url-homepage-missing|unknown-tag developer' <<<"$noted" || true)
if [[ -n "$failing" ]]; then
    echo "FAIL the validator notes more than the missing homepage: ${failing//$'\n'/, }" >&2
    exit 1
fi
if [[ "$findings" != *"Validation was successful"* && -z "$noted" ]]; then
    echo "FAIL the validator failed without a finding it names" >&2
    exit 1
fi
