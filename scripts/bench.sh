#!/usr/bin/env bash
# Sets up and builds like test.sh, starts the test services (the sound server)
# and runs one benchmark command of the build, e.g. bench_audio_latency.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ $# -lt 1 ] || [ ! -x "$BUILD_DIR/$1" ]; then
    echo "usage: $0 <benchmark> [arguments]; benchmarks:" $(cd "$BUILD_DIR" && ls bench_* 2>/dev/null) >&2
    exit 2
fi

export QT_QPA_PLATFORM=offscreen
source "$ROOT/scripts/test-services.sh"
start_test_services

cd "$BUILD_DIR"
"./$1" "${@:2}"
