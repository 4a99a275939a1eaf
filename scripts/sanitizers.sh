#!/usr/bin/env bash
# Run-time options of the sanitizer builds (test.sh --sanitize, fuzz.sh). Sourced
# before the build too: the picture and sound generators run under them.
# Every report stops the program; the suppressions only cover libraries we do
# not build (each file says why).
SANITIZER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/sanitizers" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:detect_stack_use_after_return=0:suppressions=$SANITIZER_DIR/asan.supp"
# intercept_tls_get_addr=0: the leak checkers of GCC 12 and clang 14 take a
# thread-local block that malloc placed 16 bytes into a page (a plugin's library
# with TLS, such as the JPEG reader's, loaded at run time) for one with an old
# glibc header, read the allocator's chunk header as its bounds, and the tracer
# dies scanning them at exit. Which test it hits depends on the heap's layout
# alone. The blocks are still scanned, as allocations of the dynamic linker.
export LSAN_OPTIONS="suppressions=$SANITIZER_DIR/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SANITIZER_DIR/ubsan.supp"
