#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, under the address and
# undefined-behaviour sanitizers, into a tree of its own (build-fuzz/), and runs
# each from its hand-written seeds. Inputs the run finds go to build-fuzz/, never
# into the seeds; a crash leaves its input in build-fuzz/fuzz-artifacts/<target>/.
#
#   ./scripts/fuzz.sh [--runs N] [target...]    (default: every target, 1000000 runs)
#
# Adding a target is one line in fuzz/CMakeLists.txt.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ARPELIO_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
RUNS=1000000
TARGETS=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) RUNS="$2"; shift 2 ;;
        *) TARGETS+=("$1"); shift ;;
    esac
done

# clang and its libFuzzer runtime are needed by this script only.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
install_missing() {
    local missing=()
    for pkg in "$@"; do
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
mapfile -t PROJECT_PACKAGES < <(grep -v '^\s*#' "$ROOT/scripts/packages.txt" | sed '/^\s*$/d')
install_missing "${PROJECT_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

source "$ROOT/scripts/sanitizers.sh"
export QT_QPA_PLATFORM=offscreen
JOBS="${ARPELIO_JOBS:-$(nproc)}"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DARPELIO_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --target fuzzers -j "$JOBS"

if [ ${#TARGETS[@]} -eq 0 ]; then
    mapfile -t TARGETS < <(sed '/^\s*$/d' "$BUILD_DIR/fuzzers/targets.txt")
fi

status=0
for target in "${TARGETS[@]}"; do
    corpus="$BUILD_DIR/fuzz-corpus/$target"
    artifacts="$BUILD_DIR/fuzz-artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    echo "== $target: $RUNS runs"
    if ! "$BUILD_DIR/fuzzers/$target" -runs="$RUNS" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$ROOT/fuzz/$target/corpus"; then
        echo "== $target: FAILED, see $artifacts/"
        status=1
    fi
done
exit $status
