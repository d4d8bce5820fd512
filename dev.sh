#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Velbrask's developer commands. Each installs the Debian packages it needs
# that are missing (with sudo when not root), then does its work:
#   ./dev.sh run           build and open the window
#   ./dev.sh test          build and run every test
#   ./dev.sh native        build and run every test but the Windows workflow's (the Windows programs, the release)
#   ./dev.sh bookworm      the same as test, in a bare Debian 12 root of its own
#   ./dev.sh trixie        the same as native, in a bare Debian 13 root of its own
#   ./dev.sh windows       cross-build velbrask.exe and velbrask-report.exe, their zip and installer
#   ./dev.sh web           build the page and the site
#   ./dev.sh package       build the .deb package
#   ./dev.sh release       every release file from the commit, with SHA256SUMS, signed if keys are given
#   ./dev.sh verify-release FOLDER [PUBLIC_KEY]
#                          check a release's signature and hashes, rebuild it from its source and compare
#   ./dev.sh reproducible  build the packages twice and compare their bytes
#   ./dev.sh bench         build and run the benchmarks, and time the page against a plain one
#   ./dev.sh fuzz [ARG...] fuzz the date reader until stopped (libFuzzer's ARGs)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=packaging/release_files.sh
source packaging/release_files.sh

# libxcb1-dev: the window asks the X window manager for its frame before it shows.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libxcb1-dev)
# DejaVu for the window's test on a system without the Windows metrics faces;
# Qt's translations of its own words; a display, a window manager, a keyboard
# and xprop for the window as a user has it; dbus-x11, with which D-Bus would
# start a session bus of its own; Qt's Wayland plugin, whose failures the
# program must report as plainly as X11's, and weston to run the window on
# natively; a private session bus with the
# accessibility bus and Python's client of it, to hear the window as a screen
# reader does; Pillow to look at the icons; git, with which the format
# check lists the sources; devscripts for hardening-check.
test_packages=(libgtest-dev clang-tidy clang-format dpkg-dev devscripts file lintian desktop-file-utils appstream appstream-compose locales tzdata
    fonts-dejavu-core qt6-translations-l10n xvfb openbox xdotool x11-utils dbus-x11 qt6-wayland weston dbus-daemon at-spi2-core
    python3 python3-pyatspi python3-pil git)
# wixl for the installer, and msitools' library from Python to finish it.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wixl gir1.2-libmsi-1.0 python3-gi)
# GoogleTest's sources for the cross build; Wine, the faces a user's Wine and
# the curated one see, a virtual display and a window manager to run the tests.
# unzip to open the zip as a player does; msitools to read the installer;
# disorderfs to build the release with every folder listed in another order.
windows_test_packages=(googletest wine wine64 fonts-wine fonts-liberation fonts-liberation2 xvfb openbox unzip msitools
    disorderfs)
# Debian's emscripten, for the page; Chromium and its driver, with
# Python's client of it, Firefox with a WebSocket client for its own
# WebDriver BiDi endpoint, and WebKitGTK, Safari's engine, with its own
# driver, a virtual display and a session bus, to use the page as a player
# does.
web_packages=(cmake ninja-build emscripten)
web_test_packages=(chromium chromium-driver python3-selenium firefox-esr python3-websocket webkit2gtk-driver xvfb dbus-daemon)
# Authenticode and minisign, to sign a release and check one; OpenSSL to
# open the signing key; unzip to take the programs' signatures out of a
# release's zip.
signing_packages=(osslsigncode minisign openssl unzip)
# Python to count the .deb's installed size.
package_packages=(dpkg-dev file python3)
bench_packages=(libbenchmark-dev)
# Chromium to time the page's load.
page_bench_packages=(chromium chromium-driver python3-selenium)
# clang with libFuzzer and the sanitizers' runtime, for the fuzz targets.
fuzz_packages=(clang)

install_missing() {
    local missing=() package
    for package in $(printf '%s\n' "$@" | sort -u); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# libFuzzer and the sanitizers' runtime come with the clang release that
# clang names, in a package named after that release.
install_fuzz_packages() {
    install_missing "${fuzz_packages[@]}"
    install_missing "libclang-rt-$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p')-dev"
}

# list_release_files WORKFLOW: the release files that the workflow made.
list_release_files() {
    local paths
    mapfile -t paths < <(release_paths "$(project_version .)" "$1")
    ((${#paths[@]})) && ls -l "${paths[@]}"
}

native_workflows() {
    cmake --workflow --preset ci
    cmake --workflow --preset asan
    cmake --workflow --preset fuzz
    cmake --workflow --preset web
}

# A Debian release's bare root (debootstrap's minbase), kept under build/
# between runs: its packages are downloaded once, and it is made again only
# if a run stopped before it was whole.
debian_mirror="${VELBRASK_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

# make_debian_root SUITE ROOT
make_debian_root() {
    local suite="$1" root="$2"
    [[ -e "$root/.made" ]] && return 0
    rm -rf "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase "$suite" "$root" "$debian_mirror"
    # As an installed system has it: with its updates and security fixes.
    rm -f "$root/etc/apt/sources.list"
    cat >"$root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $debian_mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${VELBRASK_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    touch "$root/.made"
}

# test_in_debian_root ROOT COMMAND: the working tree (not build/) copied
# into ROOT and `./dev.sh COMMAND` run there as root, with /tmp a tmpfs as
# on many desktops, in a mount and process namespace of its own: its mounts
# go, and every process it started is killed, however the run ends.
test_in_debian_root() {
    local root="$1" command="$2"
    rm -rf "$root/velbrask"
    mkdir "$root/velbrask"
    tar --exclude=./build -cf - . | tar -C "$root/velbrask" --no-same-owner -xf -
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # shellcheck disable=SC2016  # expanded by the inner shell
    unshare --mount --pid --fork --kill-child bash -euc '
        root="$1" command="$2"
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root TERM="${TERM:-dumb}" CI="${CI:-}" bash -c "cd /velbrask && ./dev.sh $command"' bash "$root" "$command"
}

# in_debian_root SUITE VERSION COMMAND: as above, in build/debian-VERSION.
in_debian_root() {
    install_missing debootstrap
    if ((EUID != 0)); then
        # debootstrap, the namespaces and chroot are root's.
        exec sudo "$PWD/dev.sh" "$1"
    fi
    time {
        make_debian_root "$1" "$PWD/build/debian-$2"
        test_in_debian_root "$PWD/build/debian-$2" "$3"
    }
}

# Signing keys are the release's alone: every other build and test is
# unsigned, whatever the releaser's shell holds.
[[ "${1:-}" == release ]] || forget_signing_keys

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    cmake --preset release
    cmake --build --preset release
    exec build/release/ui/qt/velbrask
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" "${windows_test_packages[@]}" \
        "${web_packages[@]}" "${web_test_packages[@]}" "${signing_packages[@]}"
    install_fuzz_packages
    native_workflows
    cmake --workflow --preset windows
    ;;
native)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}"
    install_fuzz_packages
    native_workflows
    ;;
bookworm)
    in_debian_root bookworm 12 test
    ;;
trixie)
    in_debian_root trixie 13 native
    ;;
windows)
    install_missing "${windows_packages[@]}"
    cmake --workflow --preset windows-packages
    ls -l build/windows-release/ui/win32/velbrask.exe build/windows-release/cli/velbrask-report.exe
    list_release_files windows-packages
    ;;
web)
    install_missing "${web_packages[@]}"
    cmake --workflow --preset web-page
    list_release_files web-page
    ;;
package)
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    cmake --workflow --preset deb
    list_release_files deb
    ;;
release)
    install_missing git "${build_packages[@]}" "${package_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" \
        "${signing_packages[@]}"
    exec packaging/make_release.sh .
    ;;
verify-release)
    if (($# < 2 || $# > 3)); then
        echo "usage: ./dev.sh verify-release FOLDER [PUBLIC_KEY]" >&2
        exit 2
    fi
    install_missing "${build_packages[@]}" "${package_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" \
        "${signing_packages[@]}"
    exec packaging/verify_release.sh "${@:2}"
    ;;
reproducible)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" "${windows_test_packages[@]}" \
        "${web_packages[@]}"
    # Each build's packages against the release's, which the Windows tests
    # make from the source archive.
    for preset in ci web windows; do
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset"
    done
    ctest --preset windows -R '^packages\.(deb|page|windows-packages)\.reproducible$'
    ;;
bench)
    install_missing "${build_packages[@]}" "${bench_packages[@]}" "${web_packages[@]}" "${page_bench_packages[@]}"
    cmake --preset bench
    cmake --build --preset bench
    build/bench/bench/schedule_bench
    build/bench/bench/window_bench
    cmake --workflow --preset web-page
    page=$(release_paths "$(project_version .)" web-page | grep '\.html$')
    # The site's folder, which the release zips, beside the page.
    /usr/bin/python3 bench/page_load.py "$page" "$(dirname "$page")/../site/velbrask" build/bench/bench/plain_page.html
    ;;
fuzz)
    install_missing cmake ninja-build
    install_fuzz_packages
    cmake --preset fuzz
    cmake --build --preset fuzz
    exec build/fuzz/tests/schedule/read_date_text_fuzzer -artifact_prefix=build/fuzz/ \
        build/fuzz/tests/schedule/date_corpus tests/schedule/date_seeds "${@:2}"
    ;;
*)
    sed -n '4,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0" >&2
    exit 2
    ;;
esac
