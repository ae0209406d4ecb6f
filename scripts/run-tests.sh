#!/usr/bin/env bash
# Runs the test suite headless. A private runtime folder keeps Qt and
# PulseAudio away from the user's session; a PulseAudio daemon with its null
# sink gives the sound tests a real output device, and is stopped afterwards.
set -uo pipefail
build_dir=${1:-build}

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=offscreen

pulse_started=0
if command -v pulseaudio >/dev/null 2>&1; then
  if pulseaudio -D --exit-idle-time=-1 >/dev/null 2>&1; then
    for _ in $(seq 50); do
      pactl info >/dev/null 2>&1 && { pulse_started=1; break; }
      sleep 0.1
    done
  fi
fi

ctest --test-dir "$build_dir" --output-on-failure -j 2
status=$?

[ "$pulse_started" = 1 ] && pulseaudio --kill >/dev/null 2>&1
rm -rf "$runtime"
exit $status
