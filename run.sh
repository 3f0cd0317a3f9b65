#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
(
    cd "$top"
    source scripts/common.sh
    install_packages play
    build release qavo
)
exec "$top/build/release/qavo" "$@"
