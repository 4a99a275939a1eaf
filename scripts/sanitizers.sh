#!/usr/bin/env bash
# Run-time options of the sanitizer builds (test.sh --sanitize, fuzz.sh). Sourced
# before the build too: the picture and sound generators run under them.
# Every report stops the program; the suppressions only cover libraries we do
# not build (each file says why).
SANITIZER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/sanitizers" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:detect_stack_use_after_return=0:suppressions=$SANITIZER_DIR/asan.supp"
export LSAN_OPTIONS="suppressions=$SANITIZER_DIR/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SANITIZER_DIR/ubsan.supp"
