#!/usr/bin/env bash
# check_package.sh BUILD_DIR EXPECTED_REPORT: builds the .deb, checks its
# dependencies and files, unpacks it into a scratch root and runs the
# installed velbrask-report from there.
set -euo pipefail
build="$1" expected="$2"
cd "$build"
rm -rf package
cpack -G DEB --config CPackConfig.cmake >/dev/null
deb=$(echo package/velbrask_*.deb)
[[ -f "$deb" ]] || { echo "no package was built" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libc6; do
    [[ "$depends" == *"$needed"* ]] || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-translations-l10n* ]] || { echo "Recommends lacks Qt's translations" >&2; exit 1; }
# The window carries its own face.
[[ "$depends" != *fonts-* ]] || { echo "Depends names a font package: $depends" >&2; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort)
wanted=$(sort <<'LIST'
usr/bin/velbrask
usr/bin/velbrask-report
usr/share/applications/org.velbrask.Velbrask.desktop
usr/share/doc/velbrask/VelbraskSans-OFL.txt
usr/share/icons/hicolor/32x32/apps/org.velbrask.Velbrask.png
usr/share/metainfo/org.velbrask.Velbrask.metainfo.xml
LIST
)
if [[ "$files" != "$wanted" ]]; then
    echo "unexpected file list:" >&2
    diff <(echo "$wanted") <(echo "$files") >&2 || true
    exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
cmp "$expected" <(LC_ALL=C "$root/usr/bin/velbrask-report")
desktop-file-validate "$root/usr/share/applications/org.velbrask.Velbrask.desktop"
echo "$deb: $(wc -c < "$deb") bytes, Depends: $depends"
