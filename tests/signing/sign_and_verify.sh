#!/usr/bin/env bash
# Signs copies of the shipped DLLs as a vendor signs them, here with a throw-away
# certificate, and verifies every signature:
#   sign_and_verify.sh SIGNED_FOLDER DLL...
# SIGNED_FOLDER gets the signed copies and the certificate (certificate.pem); the
# key is made in a temporary folder and removed with it. OPENSSL and
# OSSLSIGNCODE name the tools where they are not on the PATH.
set -euo pipefail
openssl=${OPENSSL:-openssl}
osslsigncode=${OSSLSIGNCODE:-osslsigncode}
[ $# -ge 2 ] || { echo "usage: sign_and_verify.sh SIGNED_FOLDER DLL..." >&2; exit 2; }
signed=$1
shift
fail() {
  echo "sign_and_verify: $*" >&2
  exit 1
}

rm -rf "$signed"
mkdir -p "$signed"
keys=$(mktemp -d)
trap 'rm -rf "$keys"' EXIT
certificate=$signed/certificate.pem
"$openssl" req -x509 -newkey rsa:2048 -nodes -keyout "$keys/key.pem" -out "$certificate" -days 2 \
  -subj '/CN=Throw-away test signer' -addext extendedKeyUsage=codeSigning 2>/dev/null ||
  fail "openssl could not make the certificate"

# The verification's verdict on a file: its output, and whether it says ok.
verifies() {
  "$osslsigncode" verify -CAfile "$certificate" -in "$1" >"$keys/verdict" 2>&1 &&
    grep -q '^Signature verification: ok' "$keys/verdict"
}

for dll in "$@"; do
  name=$(basename "$dll")
  ! verifies "$dll" || fail "$name verifies before it is signed"
  "$osslsigncode" sign -certs "$certificate" -key "$keys/key.pem" -h sha256 -n "Driver support" \
    -in "$dll" -out "$signed/$name" >"$keys/signing" 2>&1 || fail "$name not signed: $(cat "$keys/signing")"
  verifies "$signed/$name" || fail "the signature of $name does not verify: $(cat "$keys/verdict")"
  # The signature covers the code: one byte changed in the first section
  # (0x400, past the headers) and it no longer verifies.
  cp "$signed/$name" "$keys/changed"
  printf '\xcc' | dd of="$keys/changed" bs=1 seek=1024 conv=notrunc status=none
  ! verifies "$keys/changed" || fail "$name still verifies with a changed byte"
  echo "signed and verified: $name ($(stat -c %s "$dll") bytes, $(stat -c %s "$signed/$name") signed)"
done
