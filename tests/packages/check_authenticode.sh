#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# check_authenticode.sh CPACK_CONFIG CHANGED_CONFIG WORK ZIP MSI: the Windows zip and
# installer that CPACK_CONFIG makes, signed with a throwaway certificate
# whose key has a password, into WORK/signed. The programs in the zip and
# in the installer, and the installer, verify against that certificate;
# signing again gives the same bytes; the password is nowhere in what the
# build wrote; a wrong password stops the packaging with the reason; and
# the signatures taken off the signed files and put back on an unsigned
# build give the signed files again, as verify_release.sh needs, an
# unsigned build gives none to put back, while an
# installer with one byte changed (CHANGED_CONFIG's) takes none and says
# so. ZIP and MSI are the files' names. WORK/signed is left for the
# install test.
set -euo pipefail
config="$1" changed_config="$2" work="$3" zip="$4" msi="$5"
rm -rf "$work"
mkdir -p "$work/keys"
keys="$work/keys"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$1" >&2; exit 1; }
# shellcheck source=../../packaging/release_files.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../packaging/release_files.sh"
forget_signing_keys
password="throwaway password $RANDOM"
openssl req -x509 -newkey rsa:2048 -subj "/CN=Velbrask test signer" -days 2 -addext extendedKeyUsage=codeSigning \
    -passout "pass:$password" -keyout "$keys/signer.key" -out "$keys/signer.crt" 2>/dev/null
openssl pkcs12 -export -inkey "$keys/signer.key" -in "$keys/signer.crt" -passin "pass:$password" \
    -passout "pass:$password" -out "$keys/signer.p12"

# package OUT [SETTING...]: CPack's packages in OUT, with the settings.
package() {
    local out="$1"
    shift
    env "$@" cpack --config "${use_config:-$config}" -B "$out" >"$out.log" 2>&1
}

package "$work/signed" VELBRASK_AUTHENTICODE_PKCS12="$keys/signer.p12" VELBRASK_AUTHENTICODE_PASSWORD="$password" ||
    fail "signing failed: $(cat "$work/signed.log")"
mkdir "$scratch/zip" "$scratch/msi"
unzip -q -d "$scratch/zip" "$work/signed/$zip"
msiextract -C "$scratch/msi" "$work/signed/$msi" >/dev/null
programs=$(find "$scratch/zip" "$scratch/msi" -name '*.exe' | sort)
[[ $(wc -l <<<"$programs") -eq 4 ]] || fail "the zip and the installer hold these programs: $programs"
for file in $programs "$work/signed/$msi"; do
    said=$(osslsigncode verify -CAfile "$keys/signer.crt" -in "$file" 2>&1) || fail "${file#"$scratch"/} is not signed: $said"
    grep -q "Subject: /CN=Velbrask test signer" <<<"$said" || fail "${file#"$scratch"/} is signed by another: $said"
done
if grep -rqF -- "$password" "$work/signed" "$work/signed.log"; then
    fail "the key's password is in what the build wrote"
fi

package "$work/again" VELBRASK_AUTHENTICODE_KEY="$keys/signer.key" VELBRASK_AUTHENTICODE_CERT="$keys/signer.crt" \
    VELBRASK_AUTHENTICODE_PASSWORD="$password" || fail "signing with a key and a certificate failed"
for file in "$zip" "$msi"; do
    cmp "$work/signed/$file" "$work/again/$file" || fail "$file signed twice differs"
done

if package "$work/wrong" VELBRASK_AUTHENTICODE_PKCS12="$keys/signer.p12" VELBRASK_AUTHENTICODE_PASSWORD=wrong; then
    fail "a wrong password made packages"
fi
grep -q "Wrong password" "$work/wrong.log" || fail "a wrong password stops saying: $(tail "$work/wrong.log")"

# The signatures, taken off and put back; an unsigned build's are none,
# and put back they leave it as it was.
authenticode="$(dirname "${BASH_SOURCE[0]}")/../../packaging/windows/authenticode.sh"
package "$work/unsigned" || fail "packaging unsigned failed: $(cat "$work/unsigned.log")"
for kind in signed unsigned; do
    "$authenticode" signatures "$work/$kind-signatures" "$work/$kind/$zip" "$work/$kind/$msi"
    package "$work/$kind-put-back" VELBRASK_AUTHENTICODE_SIGNATURES="$work/$kind-signatures" ||
        fail "putting back the $kind files' signatures failed: $(cat "$work/$kind-put-back.log")"
    for file in "$zip" "$msi"; do
        cmp "$work/$kind/$file" "$work/$kind-put-back/$file" || fail "$kind $file with its signatures put back differs"
    done
done
taken=$(find "$work/signed-signatures" "$work/unsigned-signatures" -type f -printf '%P\n' | sort | paste -sd' ')
[[ "$taken" == "$msi velbrask-report.exe velbrask.exe" ]] || fail "the signatures taken off are: $taken"
use_config=$changed_config package "$work/changed" VELBRASK_AUTHENTICODE_SIGNATURES="$work/signed-signatures" ||
    fail "putting back the signatures on a changed build failed: $(cat "$work/changed.log")"
if osslsigncode verify -in "$work/changed/$msi" >/dev/null 2>&1 ||
    ! grep -q "the release's signature of $msi does not fit this build's; left unsigned" "$work/changed.log"; then
    fail "a changed installer took another's signature, or said nothing: $(tail "$work/changed.log")"
fi
rm -rf "$work/again" "$work/wrong" "$work/unsigned" "$work"/*put-back "$work/changed"
echo "signed, the same bytes twice, and whole again with the signatures put back"
