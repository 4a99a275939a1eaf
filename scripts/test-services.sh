#!/usr/bin/env bash
# Services the tests need; sourced by test.sh and bench.sh. Each start
# function registers its own stop action in cleanup_actions, run on exit.

cleanup_actions=()
cleanup() {
    for action in "${cleanup_actions[@]}"; do eval "$action" || true; done
}
trap cleanup EXIT

# A private PulseAudio server with one null sink, so that tests can play real
# sound and record it from the sink's monitor without a sound card. Exports
# PULSE_SERVER for the clients; ARPELIO_TEST_SOUND=required makes the sound
# tests fail instead of skipping when the server is not there.
start_sound_server() {
    export ARPELIO_TEST_SOUND=required
    SOUND_DIR="$(mktemp -d "${TMPDIR:-/tmp}/arpelio-pulse-XXXXXX")"
    SOUND_SERVER_PID=""
    SOUND_KEEP_ALIVE_PID=""
    cleanup_actions+=(stop_sound_server)
    mkdir -p "$SOUND_DIR/home" "$SOUND_DIR/runtime"
    chmod 700 "$SOUND_DIR/runtime"
    local socket="$SOUND_DIR/runtime/native"
    local sink=arpelio_null
    local env=(env HOME="$SOUND_DIR/home" XDG_RUNTIME_DIR="$SOUND_DIR/runtime" PULSE_SERVER="unix:$socket")

    "${env[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --realtime=no --high-priority=no --log-target=stderr \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        --load="module-null-sink sink_name=$sink rate=48000 channels=2" \
        >"$SOUND_DIR/server.log" 2>&1 &
    SOUND_SERVER_PID=$!

    local tries
    for tries in $(seq 50); do
        "${env[@]}" pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! "${env[@]}" pactl info >/dev/null 2>&1; then
        echo "The test sound server did not start; the sound tests will fail:" >&2
        cat "$SOUND_DIR/server.log" >&2
        return 0
    fi

    # A silent stream keeps the sink running, so a new stream sounds at once
    # instead of waiting for the sink to wake up.
    "${env[@]}" pacat --playback --raw --device="$sink" --rate=48000 --channels=2 \
        --latency-msec=10 --client-name=arpelio-keep-alive </dev/zero >/dev/null 2>&1 &
    SOUND_KEEP_ALIVE_PID=$!

    export PULSE_SERVER="unix:$socket"
    export ARPELIO_TEST_SINK="$sink"
}

stop_sound_server() {
    local pid
    for pid in $SOUND_KEEP_ALIVE_PID $SOUND_SERVER_PID; do
        { kill "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    rm -rf "$SOUND_DIR"
}

start_test_services() {
    start_sound_server
}
