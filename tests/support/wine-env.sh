# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by wine-session.sh and wine-run.sh with $session set: the
# environment every Wine process of a test run shares, with none of the
# caller's desktop.
# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
clear_desktop_environment
# Wine's services look for a session bus; with none named, D-Bus would start
# one of its own on the display, which no test needs.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export WINEPREFIX="$session/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# What Wine writes outside its prefix (menus, file types) stays in the
# session too.
export HOME="$session/home"
mkdir -p "$HOME"
# A curated session sees only the faces its fonts.conf names; a stock one
# sees the system's, as a user's Wine does.
if [[ -f "$session/fonts.conf" ]]; then
    export FONTCONFIG_FILE="$session/fonts.conf"
fi
