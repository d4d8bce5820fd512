#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# wine-session.sh start DIR curated|stock, wine-session.sh stop DIR: a virtual
# display and a persistent Wine server with a fresh prefix, shared by every
# Windows test of a run.
#   curated: Windows-like faces and smoothing, in a desktop of Wine's own.
#   stock:   Wine as a user gets it: the system's fonts, Wine's defaults, no
#            registry changes, and a real window manager (openbox).
set -euo pipefail
action="$1" session=$(realpath -m "$2") flavour="${3:-curated}"

# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

stop() {
    if [[ -d "$session/prefix" ]]; then
        WINEPREFIX="$session/prefix" wineserver -k 2>/dev/null || true
    fi
    stop_started "$session"
}

curate() {
    # A crash ends the test instead of opening a dialog.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1 /f
    # Smoothed text, as Windows draws it by default; Wine's plain rendering
    # draws glyphs with a negative right bearing past their advance.
    wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f
    wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f
    # A desktop of Wine's own, the size of the display: windows get their
    # frames and focus as on Windows, with no X window manager to wait on.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1920x1200 /f
    # The settings take effect in a new server; wineboot starts Wine's
    # services and the desktop there, away from any test's output.
    wineserver -k
    wineserver -p
    wineboot
}

case "$action" in
start)
    stop
    # A fresh prefix: Wine keeps what it learnt of the fonts in it.
    rm -rf "$session/prefix" "$session/fonts.conf"
    mkdir -p "$session/prefix"
    case "$flavour" in
    curated)
        # Wine's own faces and Liberation 1, which has the Windows metrics.
        # Liberation 2 stays out: Wine 8's text shaping crashes on its mark
        # tables as soon as an edit control shows Cyrillic.
        cat > "$session/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/wine/fonts</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>$session/fontconfig</cachedir>
</fontconfig>
CONF
        ;;
    stock) ;;
    *)
        echo "unknown session flavour: $flavour" >&2
        exit 2
        ;;
    esac
    # shellcheck source=wine-env.sh
    source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
    # Room for the window at 300 % scaling.
    start_virtual_display "$session" 1920x1200
    [[ "$flavour" == stock ]] && start_openbox "$session"
    # Daemons must not hold the caller's output open, or CTest waits for them.
    wineserver -p >"$session/wine.log" 2>&1
    wineboot -i >>"$session/wine.log" 2>&1
    if [[ "$flavour" == curated ]]; then
        curate >>"$session/wine.log" 2>&1
    fi
    ;;
stop)
    stop
    ;;
*)
    echo "usage: $0 start DIR curated|stock | stop DIR" >&2
    exit 2
    ;;
esac
