#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_platform_failures.sh PROGRAM QT_PLUGIN_DIR: wherever the window cannot
# be opened, the program says why in one message of two lines, with what to
# do, and exits 1: no abort, no core file, none of the toolkit's own lines.
# Each case runs with Qt's Wayland plugin, as installed, and without it, as a
# system without qt6-wayland has it.
set -uo pipefail
program="$1" plugins="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
ulimit -c unlimited
mkdir -m 700 runtime
export XDG_RUNTIME_DIR="$scratch/runtime"

if ! compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null; then
    echo "FAIL Qt's Wayland platform plugin is not in $plugins: install qt6-wayland (./dev.sh test does)" >&2
    exit 1
fi
# The same program without the Wayland plugin: Qt reads where its plugins are
# from a qt.conf beside the program.
mkdir -p without-wayland/plugins/platforms
cp "$program" without-wayland/
for plugin in "$plugins"/platforms/*.so; do
    [[ "$plugin" == */libqwayland* ]] || ln -s "$plugin" without-wayland/plugins/platforms/
done
printf '[Paths]\nPlugins = %s\n' "$scratch/without-wayland/plugins" > without-wayland/qt.conf

desktop="Start it from a desktop session"
install="Install Qt's Wayland platform plugin (on Debian, qt6-wayland)"
not_installed="Qt's Wayland platform plugin is not installed"
# environment | the reason with the Wayland plugin | without it, where that differs
neither="(neither DISPLAY nor WAYLAND_DISPLAY is set)"
cases=(
    "|could not connect to display $neither|"
    "DISPLAY=:9797|could not connect to display :9797|"
    "DISPLAY=not-a-display|could not connect to display not-a-display|"
    "WAYLAND_DISPLAY=no-such-compositor|could not connect to the Wayland display no-such-compositor; DISPLAY is not set|$not_installed; DISPLAY is not set"
    "WAYLAND_DISPLAY=no-such-compositor XDG_RUNTIME_DIR=|could not connect to the Wayland display no-such-compositor (XDG_RUNTIME_DIR is not set); DISPLAY is not set|$not_installed; DISPLAY is not set"
    "WAYLAND_DISPLAY=no-such-compositor DISPLAY=:9797|could not connect to the Wayland display no-such-compositor; could not connect to display :9797|$not_installed; could not connect to display :9797"
    "XDG_SESSION_TYPE=wayland|could not connect to the Wayland display wayland-0; could not connect to display $neither|$not_installed; could not connect to display $neither"
    "QT_QPA_PLATFORM=wayland|could not connect to the Wayland display wayland-0 $neither|$not_installed $neither"
    "QT_QPA_PLATFORM=no-such-platform|there is no Qt platform plugin \"no-such-platform\" $neither|"
)
failed=0
check() {  # program environment reason advice
    local program="$1" environment="$2" reason="$3" advice="$4" status message lines
    # shellcheck disable=SC2086 # the environment is NAME=VALUE words or none
    env $environment timeout 30 "$program" >out 2>err
    status=$?
    message=$(cat err)
    lines=$(wc -l < err)
    if [[ $status -ne 1 || "$(head -1 err)" != "velbrask: cannot open the window: $reason" ||
        "$(tail -1 err)" != "$advice, or use velbrask-report for the dates as text." || $lines -ne 2 || -s out ]]; then
        echo "FAIL ${environment:-nothing set} ($program): exit $status, expected '$reason' and '$advice', stderr:" >&2
        echo "$message" >&2
        failed=1
    else
        echo "ok   ${environment:-nothing set} ($program): $(head -1 err)"
    fi
    if compgen -G "core*" >/dev/null; then
        echo "FAIL ${environment:-nothing set}: left a core file" >&2
        rm -f core*
        failed=1
    fi
}
for case in "${cases[@]}"; do
    IFS='|' read -r environment with without <<<"$case"
    check "$program" "$environment" "$with" "$desktop"
    without=${without:-$with}
    advice=$desktop
    [[ "$without" == *"$not_installed"* ]] && advice=$install
    check without-wayland/velbrask "$environment" "$without" "$advice"
done
exit $failed
