#!/usr/bin/env bash
# Includes point one way: Flow and UI -> rules and saves -> Engine <- Platform.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0

# forbid WHY PATTERN GREP_ARGUMENT...
forbid() {
    if grep -rnP "^#include $2" "${@:3}"; then
        echo "$1" >&2
        status=1
    fi
}

forbid "Only Platform includes SDL." '[<"]SDL' . --exclude-dir=Platform
forbid "Only main.cpp includes Platform." '"Platform/' . --exclude-dir=Platform --exclude=main.cpp
forbid "Engine and Platform know nothing of the game." '"(?!Engine/|Platform/)' Engine Platform
forbid "The rules and the saves include no screen and no flow." '"(UI|Flow)/' . --exclude-dir={UI,Flow} --exclude=main.cpp
exit $status
