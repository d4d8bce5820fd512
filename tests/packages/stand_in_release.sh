# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Sourced by the release scripts' checks: a small repository whose release
# a stand-in cmake builds at once.

# make_stand_in SOURCE SCRATCH: SCRATCH/repo, one commit holding SOURCE's
# version, its release lists and scripts; and SCRATCH/bin/cmake, which
# makes each file a workflow names where the release looks for it, holding
# the workflow's name, or FAKE_CONTENT if set. The workflow named in
# FAIL_WORKFLOW fails once it has made its files. Then the repository's
# release_files.sh is sourced, and repo, version and release (its release
# folder) are set.
make_stand_in() {
    local source_tree="$1" scratch="$2"
    repo="$2/repo"
    mkdir -p "$repo/packaging/windows" "$repo/cmake" "$scratch/bin"
    grep '^project(velbrask VERSION' "$source_tree/CMakeLists.txt" >"$repo/CMakeLists.txt"
    cp "$source_tree"/packaging/{release_files.sh,release_files.txt,make_release.sh,verify_release.sh} "$repo/packaging/"
    cp "$source_tree/packaging/windows/authenticode.sh" "$repo/packaging/windows/"
    cp "$source_tree"/cmake/{commit,commit-time} "$repo/cmake/"
    cp "$source_tree/.gitattributes" "$repo/"
    echo /build/ >"$repo/.gitignore"
    git -C "$repo" init --quiet
    git -C "$repo" add --all
    git -C "$repo" -c user.name=test -c user.email=test@localhost commit --quiet -m test
    cat >"$scratch/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
set -euo pipefail
source packaging/release_files.sh
preset=${*: -1}
read -r _ folder files < <(release_builds "$(project_version .)" "$preset")
mkdir -p "$folder"
for file in $files; do echo "${FAKE_CONTENT:-$preset}" >"$folder/$file"; done
[[ "$preset" != "${FAIL_WORKFLOW:-}" ]]
FAKE
    chmod +x "$scratch/bin/cmake"
    stand_in_bin="$scratch/bin"
    # shellcheck source=../../packaging/release_files.sh
    source "$repo/packaging/release_files.sh"
    version=$(project_version "$repo")
    # shellcheck disable=SC2034  # the checks' that source this
    release="$repo/build/velbrask-$version-release"
}

# release: the stand-in repository's release, which the stand-in cmake builds.
release() { PATH="$stand_in_bin:$PATH" "$repo/packaging/make_release.sh" "$repo"; }
