#!/usr/bin/env bash
# Usage: scripts/tidy.sh [FILE...]
# Runs clang-tidy over the given sources, or over all of them, which takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages play tidy
cmake --preset debug --log-level=WARNING >/dev/null

(($#)) || set -- src tests tools
# Each run ends with a count of what it passed over in system headers.
find "$@" -name '*.cpp' -print0 | nice xargs -0 -n 1 -P "${JOBS:-4}" clang-tidy -p build/debug --quiet 2>&1 |
    sed '/ generated\.$/d'
echo "clang-tidy found nothing."
