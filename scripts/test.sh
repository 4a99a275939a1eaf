#!/usr/bin/env bash
# Sets up, builds and runs every test. Starts what the tests need (a PulseAudio
# server with a null sink) and stops it again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
source "$ROOT/scripts/test-services.sh"
start_test_services

cd "$BUILD_DIR"
ctest --output-on-failure -j "${ARPELIO_JOBS:-$(nproc)}" "$@"
