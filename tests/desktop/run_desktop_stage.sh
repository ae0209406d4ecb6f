#!/usr/bin/env bash
# Runs the desktop stage: a private X server (Xvfb) with a real window manager
# (openbox) and a private PulseAudio null sink, then the test program that
# drives the built game with xdotool. Everything started here is stopped
# here, by its own process id. Exit 77 (a skip for CTest) only when Xvfb
# cannot start.
set -uo pipefail
source "$(dirname "$0")/../support/private_desktop.sh"
# Usage: run_desktop_stage.sh TEST_PROGRAM GAME [test functions...]
test_program=$1
game=$2
shift 2

work=$(mktemp -d)
chmod 700 "$work"
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
xvfb_pid='' openbox_pid='' pulse_started=0

cleanup() {
  if [ "$pulse_started" = 1 ]; then
    XDG_RUNTIME_DIR=$work/runtime HOME=$work/home pulseaudio --kill >/dev/null 2>&1
  fi
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if ! start_xvfb "$work"; then
  echo "SKIP: desktop stage not run, Xvfb cannot start here: $xvfb_failure"
  exit 77
fi
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME

start_openbox "$work" || exit 1

start_pulse_null_sink "$work" desktop_stage || exit 1

TOLVANE_GAME=$game "$test_program" "$@"
