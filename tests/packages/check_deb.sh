#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_deb.sh PACKAGE_DIR EXPECTED_REPORT APPSTREAMCLI: the .deb that the deb
# workflow made: lintian has nothing to say of it; its dependencies and files;
# the notices of the Qt this system has; the installed velbrask-report, run
# from a scratch root it is unpacked into.
set -euo pipefail
# shellcheck source=file_list.sh
source "$(dirname "${BASH_SOURCE[0]}")/file_list.sh"
# shellcheck source=notices.sh
source "$(dirname "${BASH_SOURCE[0]}")/notices.sh"
packages="$1" expected="$2" appstreamcli="$3"
deb=$(echo "$packages"/velbrask_*.deb)
[[ -f "$deb" ]] || { echo "no .deb in $packages" >&2; exit 1; }

# Debian's rules, warnings included. Debian 13's lintian fails the metadata
# for the homepage the project does not have; the metadata is validated
# below, with that one finding allowed.
suppressed=()
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    suppressed=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --fail-on error,warning --tag-display-limit 0 "${suppressed[@]}" "$deb"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libc6; do
    [[ "$depends" == *"$needed"* ]] || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
    [[ "$recommends" == *"$wanted"* ]] || { echo "Recommends lacks $wanted: $recommends" >&2; exit 1; }
done
# The window carries its own face.
[[ "$depends" != *fonts-* ]] || { echo "Depends names a font package: $depends" >&2; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort)
wanted=$(sort <<'LIST'
usr/bin/velbrask
usr/bin/velbrask-report
usr/share/applications/org.velbrask.Velbrask.desktop
usr/share/doc/velbrask/THIRD-PARTY-NOTICES.txt
usr/share/doc/velbrask/VelbraskSans-OFL.txt
usr/share/doc/velbrask/changelog.gz
usr/share/doc/velbrask/copyright
usr/share/icons/hicolor/128x128/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/16x16/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/24x24/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/256x256/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/32x32/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/48x48/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/64x64/apps/org.velbrask.Velbrask.png
usr/share/icons/hicolor/scalable/apps/org.velbrask.Velbrask.svg
usr/share/man/man1/velbrask-report.1.gz
usr/share/man/man1/velbrask.1.gz
usr/share/metainfo/org.velbrask.Velbrask.metainfo.xml
LIST
)
require_file_list "$wanted" "$files"

root=$(mktemp -d)
trap 'rm -rf "$root" "$root".*' EXIT
dpkg -x "$deb" "$root"
cmp "$expected" <(LC_ALL=C "$root/usr/bin/velbrask-report")
desktop-file-validate "$root/usr/share/applications/org.velbrask.Velbrask.desktop"
"$(dirname "${BASH_SOURCE[0]}")/check_metainfo.sh" "$appstreamcli" validate-tree "$root"

# The notices name the package of each Qt library velbrask loads here.
qt=$(ldd "$root/usr/bin/velbrask" | sed -n 's|.* => \(/[^ ]*/libQt6[^ ]*\) .*|\1|p')
[[ -n "$qt" ]] || { echo "velbrask loads no Qt library" >&2; exit 1; }
# shellcheck disable=SC2046
require_notices "$root/usr/share/doc/velbrask/THIRD-PARTY-NOTICES.txt" \
    $(for library in $qt; do dpkg -S "$(realpath "$library")" | cut -d: -f1; done)

# One version everywhere: the package, the programs, the changelog and the
# release the metadata describes.
version=$(dpkg-deb -f "$deb" Version)
[[ "$("$root/usr/bin/velbrask-report" --version)" == "velbrask-report $version" ]] ||
    { echo "velbrask-report --version is not $version" >&2; exit 1; }
zcat "$root/usr/share/doc/velbrask/changelog.gz" >"$root.changelog"
changelog_version=$(dpkg-parsechangelog -l "$root.changelog" -S Version)
[[ "$changelog_version" == "$version" ]] || { echo "the changelog's latest version is $changelog_version, not $version" >&2; exit 1; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.velbrask.Velbrask.metainfo.xml" ||
    { echo "the metainfo's release is not $version" >&2; exit 1; }

# The software catalogue takes the application, with an icon it can show.
appstreamcli compose --no-net --result-root="$root.catalogue" --origin=velbrask "$root" >"$root.compose.log" 2>&1 ||
    { cat "$root.compose.log" >&2; exit 1; }
catalogue=$(zcat "$root.catalogue/usr/share/swcatalog/xml/velbrask.xml.gz")
if [[ "$catalogue" != *"<id>org.velbrask.Velbrask</id>"* || "$catalogue" != *'<icon type="cached" width="64"'* ]]; then
    echo "the catalogue lacks the application or its icon:" >&2
    cat "$root.compose.log" >&2
    exit 1
fi
echo "$deb: $(wc -c < "$deb") bytes, Depends: $depends"
