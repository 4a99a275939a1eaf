#!/usr/bin/env bash
# Services the tests need; sourced by test.sh. Each start function registers
# its own stop action in cleanup_actions.

start_test_services() {
    :
}
