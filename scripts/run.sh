#!/usr/bin/env bash
# Sets up, builds and starts ArpelioLite from the build folder that holds Resources/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$BUILD_DIR"
exec ./ArpelioLite "$@"
