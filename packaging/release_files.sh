# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by what builds, shows or checks a release: reads release_files.txt.

# project_version SOURCE: the version that SOURCE's CMakeLists.txt gives.
project_version() {
    local version
    version=$(sed -n 's/^project(velbrask VERSION \([0-9.]*\) .*/\1/p' "$1/CMakeLists.txt")
    [[ -n "$version" ]] || { echo "no version in $1/CMakeLists.txt" >&2; return 1; }
    echo "$version"
}

# release_builds VERSION [WORKFLOW]: a line for each workflow of the release,
# or for WORKFLOW alone: the workflow, its folder and its files, for VERSION.
release_builds() {
    local list workflow rest found=0
    list="$(dirname "${BASH_SOURCE[0]}")/release_files.txt"
    while read -r workflow rest; do
        [[ -n "$workflow" && "$workflow" != \#* ]] || continue
        [[ -z "${2:-}" || "$workflow" == "$2" ]] || continue
        echo "$workflow ${rest//VERSION/$1}"
        found=1
    done <"$list"
    ((found)) || { echo "no workflow ${2:-} in $list" >&2; return 1; }
}

# release_paths VERSION WORKFLOW: each file that WORKFLOW makes for the
# release, as a path from the source tree.
release_paths() {
    local workflow folder files file
    read -r workflow folder files < <(release_builds "$1" "$2") || return 1
    for file in $files; do
        echo "$folder/$file"
    done
}
