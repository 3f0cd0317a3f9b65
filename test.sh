#!/usr/bin/env bash
# Installs what is missing, then checks the format, runs the tests in a release build and under the sanitizers, and
# plays the real game in a real window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

# run_tests PRESET: one share of the tests on each core. Only a share that fails is shown.
run_tests() {
    local shares share pids=() failed=0 logs=build/$1/test-logs
    shares=$(nproc)
    rm -rf "$logs" && mkdir "$logs"
    for ((share = 0; share < shares; ++share)); do
        GTEST_TOTAL_SHARDS=$shares GTEST_SHARD_INDEX=$share "build/$1/qavo-tests" --gtest_brief=1 >"$logs/$share" 2>&1 &
        pids+=($!)
    done
    for share in "${!pids[@]}"; do
        wait "${pids[share]}" || { cat "$logs/$share"; failed=1; }
    done
    awk -v preset="$1" '/^\[  PASSED  \]/ { passed += $4 } /^\[  FAILED  \] [A-Za-z]/ { ++failed }
        END { printf "%s: %d passed, %d failed\n", preset, passed, failed }' "$logs"/*
    return $failed
}

# begin STEP: heads what the step shows, and is what the last line names if the step fails.
begin() {
    step=$1
    echo "== $1"
}

# verdict: the last line. Any failure ends the script at once, so the step under way is the one that failed.
verdict() {
    local status=$?
    if ((status)); then
        echo "Failed: $step." >&2
    else
        echo "All passed: format, layers, release, sanitizers, real window."
    fi
    exit "$status"
}
step=Packages
trap verdict EXIT

install_packages play test

begin Format
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run -Werror

begin Layers
tests/check-layers.sh

begin Release
build release
run_tests release

begin Sanitizers
build sanitize qavo-tests
run_tests sanitize

begin "Real window"
tests/window-check.sh
