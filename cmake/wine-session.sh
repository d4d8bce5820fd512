#!/usr/bin/env bash
# wine-session.sh start|stop DIR: a virtual display and a persistent Wine
# server with an initialised prefix, shared by every Windows test of a run.
set -euo pipefail
action="$1" session="$2"
# shellcheck source=wine-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

stop() {
    [[ -d "$WINEPREFIX" ]] && wineserver -k 2>/dev/null || true
    [[ -f "$session/xvfb.pid" ]] && kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
    rm -f "$session/xvfb.pid" "$session/display"
}

case "$action" in
start)
    stop
    # A fresh prefix: Wine keeps what it learnt of the fonts in it.
    rm -rf "$WINEPREFIX"
    mkdir -p "$session" "$WINEPREFIX"
    cat > "$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/wine/fonts</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>$session/fontconfig</cachedir>
</fontconfig>
CONF
    exec 3> "$session/display.fd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    echo $! > "$session/xvfb.pid"
    for _ in $(seq 100); do
        [[ -s "$session/display.fd" ]] && break
        sleep 0.1
    done
    exec 3>&-
    tr -d '\n' < "$session/display.fd" > "$session/display"
    [[ -s "$session/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
    # Daemons must not hold the caller's output open, or CTest waits for them.
    wineserver -p >"$session/wine.log" 2>&1
    DISPLAY=":$(cat "$session/display")" wineboot -i >>"$session/wine.log" 2>&1
    {
        # A crash ends the test instead of opening a dialog.
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1 /f
        # Smoothed text, as Windows draws it by default; Wine's plain rendering
        # draws glyphs with a negative right bearing past their advance.
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f
        # A desktop of Wine's own, the size of the display: windows get their
        # frames and focus as on Windows, with no X window manager to wait on.
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f
        # The settings take effect in a new server; wineboot starts Wine's
        # services and the desktop there, away from any test's output.
        wineserver -k
        wineserver -p
        DISPLAY=":$(cat "$session/display")" wineboot
    } >>"$session/wine.log" 2>&1
    ;;
stop)
    stop
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
