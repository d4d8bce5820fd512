#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# The Windows files' Authenticode signatures, from what the environment names:
#   authenticode.sh check       the key opens, or stop with the reason
#   authenticode.sh sign FILE   sign FILE in place; with no key, leave it
#   authenticode.sh keys        exit 0 if a key is named
#   authenticode.sh signatures FOLDER FILE...
#                               the signatures of the FILEs (installers, and
#                               zips' programs) into FOLDER, each named after
#                               what it signs; an unsigned file gives none
# The key is VELBRASK_AUTHENTICODE_PKCS12, or VELBRASK_AUTHENTICODE_KEY with
# VELBRASK_AUTHENTICODE_CERT, opened with VELBRASK_AUTHENTICODE_PASSWORD if
# it has one. The password reaches the tools through a pipe, never an
# argument or a file. The signing time is SOURCE_DATE_EPOCH, and there is
# no timestamp server, so that signing again gives the same bytes.
# Instead of a key, VELBRASK_AUTHENTICODE_SIGNATURES may name a folder of
# signatures taken from a release, each named after the file it signs:
# each is put back on its file if it fits the file's bytes, so that a
# rebuild can be compared with the release whole.
set -euo pipefail

usage() {
    echo "usage: authenticode.sh check | sign FILE | keys | signatures FOLDER FILE..." >&2
    exit 2
}

keys() {
    [[ -n "${VELBRASK_AUTHENTICODE_PKCS12:-}${VELBRASK_AUTHENTICODE_KEY:-}${VELBRASK_AUTHENTICODE_CERT:-}" ]]
}

# key_options: osslsigncode's options for the key, after checking that
# its files are there.
key_options() {
    if [[ -n "${VELBRASK_AUTHENTICODE_PKCS12:-}" ]]; then
        [[ -z "${VELBRASK_AUTHENTICODE_KEY:-}${VELBRASK_AUTHENTICODE_CERT:-}" ]] || {
            echo "authenticode.sh: name VELBRASK_AUTHENTICODE_PKCS12, or VELBRASK_AUTHENTICODE_KEY and VELBRASK_AUTHENTICODE_CERT, not both" >&2
            exit 1
        }
        readable "$VELBRASK_AUTHENTICODE_PKCS12" VELBRASK_AUTHENTICODE_PKCS12
        options=(-pkcs12 "$VELBRASK_AUTHENTICODE_PKCS12")
    else
        [[ -n "${VELBRASK_AUTHENTICODE_KEY:-}" && -n "${VELBRASK_AUTHENTICODE_CERT:-}" ]] || {
            echo "authenticode.sh: VELBRASK_AUTHENTICODE_KEY and VELBRASK_AUTHENTICODE_CERT go together" >&2
            exit 1
        }
        readable "$VELBRASK_AUTHENTICODE_KEY" VELBRASK_AUTHENTICODE_KEY
        readable "$VELBRASK_AUTHENTICODE_CERT" VELBRASK_AUTHENTICODE_CERT
        options=(-certs "$VELBRASK_AUTHENTICODE_CERT" -key "$VELBRASK_AUTHENTICODE_KEY")
    fi
}

readable() {
    [[ -f "$1" && -r "$1" ]] || { echo "authenticode.sh: $2 names $1, which is not a file this user can read" >&2; exit 1; }
}

password() {
    printf '%s' "${VELBRASK_AUTHENTICODE_PASSWORD:-}"
}

# OpenSSL opens the key as osslsigncode will, and says why it cannot.
check() {
    local options
    key_options
    local why
    if [[ -n "${VELBRASK_AUTHENTICODE_PKCS12:-}" ]]; then
        why=$(openssl pkcs12 -in "$VELBRASK_AUTHENTICODE_PKCS12" -noout -passin file:<(password) 2>&1) ||
            { echo "authenticode.sh: VELBRASK_AUTHENTICODE_PKCS12 does not open with the password given (VELBRASK_AUTHENTICODE_PASSWORD): ${why%%$'\n'*}" >&2; exit 1; }
    else
        why=$(openssl pkey -in "$VELBRASK_AUTHENTICODE_KEY" -noout -passin file:<(password) 2>&1) ||
            { echo "authenticode.sh: VELBRASK_AUTHENTICODE_KEY does not open with the password given (VELBRASK_AUTHENTICODE_PASSWORD): ${why%%$'\n'*}" >&2; exit 1; }
        why=$(openssl x509 -in "$VELBRASK_AUTHENTICODE_CERT" -noout 2>&1) ||
            { echo "authenticode.sh: VELBRASK_AUTHENTICODE_CERT is not a certificate: ${why%%$'\n'*}" >&2; exit 1; }
    fi
}

# pkcs7_of SIGNATURE: the signature as DER, without the header that a
# program's signature table puts before it.
pkcs7_of() {
    if [[ "$(head -c 1 "$1" | od -An -tx1 | tr -d ' ')" == 30 ]]; then
        cat "$1"
    else
        tail -c +9 "$1"
    fi
}

sign() {
    local file="$1" signed="$1.signed" trusted="$1.trusted" options
    trap 'rm -f "$signed" "$trusted"' RETURN
    if [[ -n "${VELBRASK_AUTHENTICODE_SIGNATURES:-}" ]]; then
        local signature="$VELBRASK_AUTHENTICODE_SIGNATURES/${file##*/}"
        [[ -f "$signature" ]] || return 0
        # osslsigncode puts a signature back only if it can trust it: here,
        # by its own certificates or the system's. What is checked is that
        # it fits; one that does not leaves the file unsigned, for the
        # comparison to find.
        if { pkcs7_of "$signature" | openssl pkcs7 -inform DER -print_certs; } >"$trusted" 2>/dev/null &&
            { cat /etc/ssl/certs/ca-certificates.crt >>"$trusted" 2>/dev/null || true; } &&
            osslsigncode attach-signature -sigin "$signature" -CAfile "$trusted" -in "$file" -out "$signed" >/dev/null 2>&1; then
            cat "$signed" >"$file"
        else
            echo "authenticode.sh: the release's signature of ${file##*/} does not fit this build's; left unsigned" >&2
        fi
        return 0
    fi
    keys || return 0
    [[ "${SOURCE_DATE_EPOCH:-}" =~ ^[0-9]+$ ]] ||
        { echo "authenticode.sh: SOURCE_DATE_EPOCH is \"${SOURCE_DATE_EPOCH:-}\", not the build's time" >&2; exit 1; }
    key_options
    local said
    # osslsigncode says why it failed on its output, with the rest.
    said=$(osslsigncode sign "${options[@]}" -readpass <(password) -h sha256 -n Velbrask -time "$SOURCE_DATE_EPOCH" \
        -in "$file" -out "$signed" 2>&1) ||
        { echo "authenticode.sh: ${file##*/} could not be signed: $said" >&2; exit 1; }
    # Written over, so that the file keeps its mode.
    cat "$signed" >"$file"
}

# take_off FILE FOLDER: FILE's signature into FOLDER, if it has one.
take_off() {
    local taken="$2/${1##*/}"
    # osslsigncode leaves an empty file when an installer has none.
    osslsigncode extract-signature -in "$1" -out "$taken.part" >/dev/null 2>&1 && [[ -s "$taken.part" ]] &&
        mv "$taken.part" "$taken"
    rm -f "$taken.part"
}

signatures() {
    local folder="$1" file unzipped program
    shift
    mkdir -p "$folder"
    unzipped=$(mktemp -d)
    trap 'rm -rf "$unzipped"' RETURN
    for file in "$@"; do
        case "$file" in
        *.msi) take_off "$file" "$folder" ;;
        *.zip)
            rm -rf "${unzipped:?}"/*
            unzip -q -o -d "$unzipped" "$file" '*.exe' 2>/dev/null || continue
            while IFS= read -r -d '' program; do
                take_off "$program" "$folder"
            done < <(find "$unzipped" -name '*.exe' -print0)
            ;;
        esac
    done
}

case "${1:-}" in
check) (($# == 1)) || usage; check ;;
sign) (($# == 2)) || usage; sign "$2" ;;
keys) (($# == 1)) || usage; keys ;;
signatures) (($# >= 2)) || usage; signatures "${@:2}" ;;
*) usage ;;
esac
