# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by the package checks.

# require_notices NOTICES PACKAGE...: the third-party notices head a copyright
# file with each PACKAGE at the version this system has installed.
require_notices() {
    local notices="$1" package named
    shift
    # "==== libqt6core6 6.4.2+dfsg-10, libqt6gui6 6.4.2+dfsg-10: /usr/share/doc/libqt6core6/copyright"
    named=$(tr -d '\r' <"$notices" | sed -n 's|^==== \(.*\): /usr/share/doc/[^/]*/copyright$|\1|p' | sed 's/, /\n/g')
    for package in "$@"; do
        if ! grep -qxF -- "$package $(dpkg-query -W -f='${Version}' "$package")" <<<"$named"; then
            echo "the notices do not name $package as installed here; they name: ${named//$'\n'/, }" >&2
            return 1
        fi
    done
}
