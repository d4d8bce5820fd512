# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by what builds, shows or checks a release: reads release_files.txt.

# Found now, since the one who sources this may change folder.
release_files_list="$(dirname "$(realpath "${BASH_SOURCE[0]}")")/release_files.txt"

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
    local list="$release_files_list" workflow rest found=0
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

# What the cache of a workflow's build names of these, with its C++ compiler
# and cmake: the tools that made its files.
tool_settings="CMAKE_MAKE_PROGRAM Qt6_DIR WIXL LIBMSI_TYPELIB PYTHON3 DPKG_QUERY"
# tools_of BUILD_DIR: each tool's Debian package and version, or its path
# where no package holds it, on one line.
tools_of() {
    local setting path owner found=()
    local -x LC_ALL=C
    for path in "$(command -v cmake)" $(for setting in $tool_settings; do
        sed -n "s/^$setting:[A-Z]*=\(\/.*\)/\1/p" "$1/CMakeCache.txt" 2>/dev/null
    done; sed -n 's/^set(CMAKE_CXX_COMPILER "\(\/.*\)")$/\1/p' "$1"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null); do
        path=$(realpath -e "$path" 2>/dev/null) || continue
        # A folder may be several packages': the first named. sed reads the
        # list whole; head could end it with SIGPIPE, a failure under pipefail.
        if owner=$(dpkg-query --search "$path" 2>/dev/null | grep -v '^diversion' | sed -n 1p | cut -d: -f1 | cut -d, -f1) &&
            [[ -n "$owner" ]]; then
            found+=("$(dpkg-query --show --showformat='${Package} (= ${Version})' "$owner")")
        else
            found+=("$path (no Debian package)")
        fi
    done
    printf '%s\n' "${found[@]}" | LC_ALL=C sort -u | paste -sd, | sed 's/,/, /g'
}

# buildinfo_head VERSION COMMIT EPOCH: the tools file's lines before each
# file's tools.
buildinfo_head() {
    echo "Source: velbrask"
    echo "Version: $1"
    echo "Commit: $2"
    echo "Build-Date: $(LC_ALL=C date -u -R -d "@$3")"
    echo "Built-With:"
}

# forget_signing_keys: what names the release's keys, gone from this shell
# and what it starts.
forget_signing_keys() {
    unset VELBRASK_AUTHENTICODE_PKCS12 VELBRASK_AUTHENTICODE_KEY VELBRASK_AUTHENTICODE_CERT \
        VELBRASK_AUTHENTICODE_PASSWORD VELBRASK_AUTHENTICODE_SIGNATURES VELBRASK_MINISIGN_KEY VELBRASK_MINISIGN_PASSWORD
}
