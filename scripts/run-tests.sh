#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

# A sanitizer build writes every report here, from a test or from a program
# a test starts, so a finding fails the run even where the process that made
# it had its exit code ignored. Other builds never write here.
reports=$(mktemp -d)
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$reports/asan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$reports/ubsan"

ctest --test-dir "$build_dir" --output-on-failure -j 2
status=$?

if [ -n "$(ls -A "$reports")" ]; then
  echo "Sanitizer reports:" >&2
  for report in "$reports"/*; do
    echo "== $report" >&2
    cat "$report" >&2
  done
  status=1
fi
rm -rf "$reports"

[ "$pulse_started" = 1 ] && pulseaudio --kill >/dev/null 2>&1
rm -rf "$runtime"
exit $status
