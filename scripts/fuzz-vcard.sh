#!/usr/bin/env bash
# Builds the contact-card fuzz target (fuzz/fuzz_vcard) with clang under the
# address and undefined-behaviour sanitizers into build-fuzz-vcard/, and runs
# it from its hand-written seeds. New inputs go to build-fuzz-vcard/corpus/,
# never into the seeds; a finding leaves its input in build-fuzz-vcard/artifacts/.
#
#   ./scripts/fuzz-vcard.sh [--runs N] [libFuzzer options...]   (default 1000000 runs)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${ARPELIO_FUZZ_VCARD_DIR:-$ROOT/build-fuzz-vcard}"
RUNS=1000000
EXTRA=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) RUNS="$2"; shift 2 ;;
        *) EXTRA+=("$1"); shift ;;
    esac
done

# clang and its libFuzzer runtime are needed by this script only.
missing=()
for pkg in clang libclang-rt-14-dev qtbase5-dev pkg-config; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$OUT/corpus" "$OUT/artifacts"
SANITIZE="-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# shellcheck disable=SC2046
clang++ -std=c++17 -g -O1 $SANITIZE -fPIC \
    -I"$ROOT/libs/cpp" -I"$ROOT/fuzz/fuzz_vcard" $(pkg-config --cflags Qt5Core) \
    "$ROOT/fuzz/fuzz_vcard/fuzz_vcard.cpp" "$ROOT"/libs/cpp/vCard/*.cpp \
    $(pkg-config --libs Qt5Core) -o "$OUT/fuzz_vcard"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$OUT/fuzz_vcard" -runs="$RUNS" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$OUT/artifacts/" "${EXTRA[@]}" "$OUT/corpus" "$ROOT/fuzz/fuzz_vcard/corpus"
