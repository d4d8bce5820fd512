#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_hardening.sh COMPILE_COMMANDS BINARY...: every object of the build was
# compiled with the hardening flags, as the build's compile commands record
# them; each binary is what Debian's hardening-check asks of a package's
# (PIE, stack protector, fortified calls, full RELRO) and its code starts on
# indirect-branch markers.
set -euo pipefail
# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
commands="$1"
shift

for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    without=$(grep '"command"' "$commands" | grep -vc -- " $flag " || true)
    ((without == 0)) || fail "$without objects were compiled without $flag"
done

# The linker marks a binary for control-flow protection only where the C
# library's start files are marked too, which Debian 12's are not; the
# program's own main is the one to look at. Branch protection is arm64's,
# which Debian 13's hardening-check asks of every binary.
options=(--nocfprotection)
if [[ "$(hardening-check --help 2>&1)" == *--nobranchprotection* ]]; then
    options+=(--nobranchprotection)
fi
for binary in "$@"; do
    hardening-check "${options[@]}" "$binary" || fail "$binary lacks what hardening-check asks for"
    main_starts=$(objdump -d --no-show-raw-insn --disassemble=main "$binary" | awk 'found && !first {first = $2} /<main>:/ {found = 1} END {print first}')
    [[ "$main_starts" == endbr64 ]] || fail "$binary: main has no indirect branch marker"
done
exit $failed
