#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_hardening.sh COMPILE_COMMANDS BINARY...: each binary is a
# position-independent executable with full RELRO, the stack protector in its
# code, stack clash and control-flow protection, and every object of the
# build was compiled with _FORTIFY_SOURCE=2, which leaves no mark in a binary
# whose calls are all of unknown size.
set -euo pipefail
status=0
fail() {
    echo "$1: $2" >&2
    status=1
}

commands="$1"
shift
unfortified=$(grep '"command"' "$commands" | grep -vc -- '-D_FORTIFY_SOURCE=2' || true)
((unfortified == 0)) || fail "$commands" "$unfortified objects compiled without -D_FORTIFY_SOURCE=2"

for binary in "$@"; do
    header=$(readelf -h "$binary")
    segments=$(readelf -l "$binary")
    dynamic=$(readelf -d "$binary")
    symbols=$(readelf --dyn-syms -W "$binary")
    switches=$(readelf -p .GCC.command.line "$binary" 2>/dev/null || true)
    [[ "$header" =~ Type:\ +DYN ]] || fail "$binary" "not position-independent"
    [[ "$dynamic" =~ FLAGS_1.*PIE ]] || fail "$binary" "not marked PIE"
    [[ "$segments" == *GNU_RELRO* ]] || fail "$binary" "no RELRO segment"
    [[ "$dynamic" =~ BIND_NOW|FLAGS_1.*NOW ]] || fail "$binary" "RELRO is partial: no BIND_NOW"
    [[ "$switches" == *-fstack-protector-strong* ]] || fail "$binary" "not built with -fstack-protector-strong"
    [[ "$symbols" == *__stack_chk_fail* ]] || fail "$binary" "no stack protector in the code"
    for flag in -fstack-clash-protection -fcf-protection; do
        [[ "$switches" == *"$flag"* ]] || fail "$binary" "not built with $flag"
    done
    # The linker would mark the binary only if the C library's start files
    # had the markers too, which Debian 12's lack (some of their code has
    # them, so the program's own main is the one to look at).
    main_starts=$(objdump -d --no-show-raw-insn --disassemble=main "$binary" | awk 'found && !first {first = $2} /<main>:/ {found = 1} END {print first}')
    [[ "$main_starts" == endbr64 ]] || fail "$binary" "main has no indirect branch marker"
done
exit "$status"
