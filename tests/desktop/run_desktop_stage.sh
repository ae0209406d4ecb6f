#!/usr/bin/env bash
# Runs the desktop stage: a private X server (Xvfb) with a real window manager
# (openbox) and a private PulseAudio null sink, then the test program that
# drives the built game with xdotool. Everything started here is stopped
# here, by its own process id. Exit 77 (a skip for CTest) only when Xvfb
# cannot start.
set -uo pipefail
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

# Xvfb picks a free display itself and writes its number to fd 5.
if command -v Xvfb >/dev/null 2>&1; then
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
fi
if [ ! -s "$work/display" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    reason='Xvfb is not installed'
  else
    reason=$(tail -n 1 "$work/xvfb.log" 2>/dev/null)
    [ -n "$reason" ] || reason='it gave no display number within 10 s'
  fi
  echo "SKIP: desktop stage not run, Xvfb cannot start here: $reason"
  exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

if pulseaudio -D --exit-idle-time=-1 >"$work/pulse.log" 2>&1; then
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && { pulse_started=1; break; }
    sleep 0.1
  done
fi
if [ "$pulse_started" != 1 ]; then
  echo "PulseAudio did not start:" >&2
  cat "$work/pulse.log" >&2
  exit 1
fi
pactl load-module module-null-sink sink_name=desktop_stage >/dev/null
pactl set-default-sink desktop_stage

TOLVANE_GAME=$game "$test_program" "$@"
