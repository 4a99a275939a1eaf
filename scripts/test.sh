#!/usr/bin/env bash
# Sets up, builds and runs every test. Starts what the tests need (a PulseAudio
# server with a null sink) and stops it again.
# With --sanitize first, it builds a tree of its own beside the usual one
# (<build dir>-sanitize) with the address and undefined-behaviour sanitizers.
set -euo pipefail
if [ "${1:-}" = "--sanitize" ]; then
    shift
    export ARPELIO_BUILD_DIR="${ARPELIO_BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}-sanitize"
    export ARPELIO_CMAKE_ARGS="-DARPELIO_SANITIZE=ON"
    source "$(dirname "${BASH_SOURCE[0]}")/sanitizers.sh"
fi
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
source "$ROOT/scripts/test-services.sh"
start_test_services

cd "$BUILD_DIR"
ctest --output-on-failure -j "${ARPELIO_JOBS:-$(nproc)}" "$@"
