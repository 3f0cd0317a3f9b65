#!/usr/bin/env bash
# Seals each JSON file of this folder into a save file with the openssl command, so that the game's reader is tested
# against something other than its own writer. Usage: QAVO_SAVE_PASSPHRASE=... ./encrypt.sh
set -euo pipefail
cd "$(dirname "$0")"
key=$(printf %s "${QAVO_SAVE_PASSPHRASE:?}" | openssl dgst -sha256 -r | cut -d' ' -f1)
for json in *.json; do
    iv=$(openssl rand -hex 16)
    {
        printf 'QAVO\1'
        printf %b "$(sed 's/../\\x&/g' <<<"$iv")"
        openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in "$json"
    } >"${json%.json}.dat"
done
