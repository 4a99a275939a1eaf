#!/usr/bin/env bash
# Installs the missing Debian packages, configures and builds (which also
# generates the resources). Sourced by run.sh and test.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ARPELIO_BUILD_DIR:-$ROOT/build}"

install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/scripts/packages.txt" | sed '/^\s*$/d')
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    local jobs
    jobs="${ARPELIO_JOBS:-$(nproc)}"
    # ARPELIO_CMAKE_ARGS: extra configure options of a checked build (test.sh --sanitize).
    # shellcheck disable=SC2086
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ARPELIO_CMAKE_ARGS:-} >/dev/null
    cmake --build "$BUILD_DIR" -j "$jobs"
}

install_packages
build
