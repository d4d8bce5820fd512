#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_release.sh SOURCE KEEP: ./dev.sh release's work, on a clone of
# SOURCE with its work tree's changes committed at its last commit's time,
# so that the release is of what the other tests build and stores the time
# they store: a call without SOURCE gets a usage line; a work tree with
# changes is refused before anything is built; with a stray package beside
# the sources, the release folder holds every file it built, each in
# SHA256SUMS, and no partial folder is left; the tools file names what
# built each; the source archive is the commit's tracked files, with the
# commit and its time written in, and every file
# that stores a time stores that one. The .deb in the
# folder was configured and built with the release preset from that archive,
# unpacked in an empty folder. The release folder is left in KEEP, to
# compare with this build's packages. The clone is made in VARIED_DIR when
# vary_build.sh runs this, so that the release is built as on another
# builder's machine.
set -euo pipefail
# shellcheck source=file_list.sh
source "$(dirname "${BASH_SOURCE[0]}")/file_list.sh"
# shellcheck source=../../packaging/release_files.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../packaging/release_files.sh"
source_tree="$1" keep="$2"
# Unsigned, as the packages it is compared with.
forget_signing_keys
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$keep"
clone="${VARIED_DIR:-$scratch}/velbrask"
git clone --quiet --no-local "$source_tree" "$clone"
if [[ -n "$(git -C "$source_tree" status --porcelain --untracked-files=normal)" ]]; then
    git -C "$source_tree" diff HEAD --binary | git -C "$clone" apply --allow-empty
    git -C "$source_tree" ls-files -z --others --exclude-standard |
        (cd "$source_tree" && tar --null -T - -cf -) | tar -C "$clone" -xf -
    git -C "$clone" add --all
    commit_time="@$(git -C "$source_tree" log -1 --format=%ct)"
    GIT_AUTHOR_DATE="$commit_time" GIT_COMMITTER_DATE="$commit_time" \
        git -C "$clone" -c user.name=check_release -c user.email=check_release@localhost \
        commit --quiet --allow-empty -m "The work tree under test"
fi
version=$(project_version "$clone")

echo "a change" >>"$clone/README.md"
if refusal=$("$clone/packaging/make_release.sh" "$clone" 2>&1); then
    echo "a work tree with changes was released" >&2
    exit 1
fi
grep -q "the work tree has changes" <<<"$refusal" || { echo "the refusal says: $refusal" >&2; exit 1; }
[[ ! -e "$clone/build" ]] || { echo "the refused release built something" >&2; exit 1; }
git -C "$clone" checkout --quiet README.md

if usage=$("$clone/packaging/make_release.sh" 2>&1) || [[ "$usage" != "usage: make_release.sh SOURCE" ]]; then
    echo "a call without SOURCE gives no usage line: $usage" >&2
    exit 1
fi

# A stray package in the source folder, which git ignores, takes the place
# of nothing that the builds made.
# Read whole: a reader that stops early would end the list with SIGPIPE,
# which pipefail makes a silent failure.
read -r _ _ stray _ < <(release_builds "$version")
touch "$clone/$stray"
echo "/$stray" >>"$clone/.git/info/exclude"
"$clone/packaging/make_release.sh" "$clone" >"$scratch/release.log" 2>&1 || { cat "$scratch/release.log" >&2; exit 1; }
release="$clone/build/velbrask-$version-release"
[[ ! -e "$release.partial" ]] || { echo "the release left its partial folder" >&2; exit 1; }
packages=$(release_builds "$version" | cut -d' ' -f3- | tr ' ' '\n')
require_file_list "$(printf '%s\n' SHA256SUMS "velbrask-$version.tar.gz" "velbrask-$version.buildinfo" "$packages" |
    LC_ALL=C sort)" "$(find "$release" -mindepth 1 -printf '%f\n' | LC_ALL=C sort)"
require_file_list "$(find "$release" -type f ! -name SHA256SUMS -printf '%f\n' | sort)" \
    "$(sed 's/^[0-9a-f]\{64\}  //' "$release/SHA256SUMS" | sort)"
(cd "$release" && sha256sum --check --strict --quiet SHA256SUMS)
# The tools file says, for each package, the Debian packages that built it,
# with their versions: cmake's at least, and a compiler's; dpkg, which
# wrote the notices, for those that carry them; wixl and msitools' library
# for the Windows workflow, which makes the installer.
while read -r workflow _ files; do
    case "$workflow" in
    deb) needed=("g++-" "dpkg (= ") ;;
    windows-packages) needed=("g++-mingw-w64" "dpkg (= " "wixl (= " "gir1.2-libmsi-1.0 (= ") ;;
    web-page) needed=("emscripten (= ") ;;
    *) echo "nothing here knows the tools of the $workflow workflow" >&2; exit 1 ;;
    esac
    for file in $files; do
        used=$(sed -n "s/^ $file: //p" "$release/velbrask-$version.buildinfo")
        for tool in "${needed[@]}" "cmake (= "; do
            [[ "$used" == *"$tool"* ]] || { echo "the tools file says $file was built with: $used, not $tool" >&2; exit 1; }
        done
    done
done < <(release_builds "$version")

archive="$release/velbrask-$version.tar.gz"
require_file_list "$(git -C "$clone" ls-files | sed "s|^|velbrask-$version/|" | sort)" \
    "$(tar -tzf "$archive" | grep -v '/$' | sort)"
[[ "$(tar -xzOf "$archive" "velbrask-$version/cmake/commit-time")" == "$(git -C "$clone" log -1 --format=%ct)" ]] ||
    { echo "the archive does not carry the commit's time" >&2; exit 1; }
[[ "$(tar -xzOf "$archive" "velbrask-$version/cmake/commit")" == "$(git -C "$clone" rev-parse HEAD)" ]] ||
    { echo "the archive does not carry its commit" >&2; exit 1; }

# Every file that stores a time stores the one the builds were given: the
# environment's, else the commit's, which the archive carries.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$clone" log -1 --format=%ct)}
# Read as the tests read them, whatever the build was varied by.
export TZ=UTC LC_ALL=C
# stored_times FILE: each time FILE stores, once.
stored_times() {
    case "$1" in
    *.tar.gz) tar -tzvf "$1" --full-time | awk '{print $4, $5}' ;;
    *.deb) { dpkg-deb --ctrl-tarfile "$1"; dpkg-deb --fsys-tarfile "$1"; } | tar -tv --ignore-zeros --full-time | awk '{print $4, $5}' ;;
    *.zip) zipinfo -T "$1" | awk '$7 ~ /^[0-9]+\.[0-9]+$/ {print $7}' ;;
    *.msi) msiinfo suminfo "$1" | sed -n 's/^\(Created\|Last saved\): //p' ;;
    *.buildinfo) sed -n 's/^Build-Date: //p' "$1" ;;
    esac | LC_ALL=C sort -u
}
for file in "$release"/*; do
    case "$file" in
    *.tar.gz | *.deb) format='%F %T' ;;
    *.zip) format='%Y%m%d.%H%M%S' ;;
    *.msi) format='%a %b %e %T %Y' ;;
    *.buildinfo) format='%a, %d %b %Y %T %z' ;;
    # Text that stores no time.
    */SHA256SUMS | *.html) continue ;;
    *) echo "${file##*/} is of a kind whose stored times nothing here reads" >&2; exit 1 ;;
    esac
    wanted=$(date -d "@$epoch" "+$format")
    # A zip's own time field counts in two seconds; its extended one, in seconds.
    times=$(stored_times "$file" | sed "s/^$(date -d "@$((epoch / 2 * 2))" "+$format")\$/$wanted/" | LC_ALL=C sort -u)
    [[ "$times" == "$wanted" ]] ||
        { echo "${file##*/} stores $(echo "$times" | paste -sd,) where the builds' time is $wanted" >&2; exit 1; }
done
cat "$release/SHA256SUMS"
cp -r "$release" "$keep"
