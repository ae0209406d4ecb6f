# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the program on a private desktop: an X
# server (Xvfb), a window manager (openbox, or fluxbox where
# TOLVANE_DESKTOP_WM=fluxbox) and a sound server with a null
# sink, all in a private folder, and all stopped again by their own pids.
#
#   work=$(private_desktop_folder)
#   trap 'stop_private_desktop "$work"; rm -rf "$work"' EXIT
#   start_private_desktop "$work" SINK   # 0 up, 2 no Xvfb ($xvfb_failure), 1 else

xvfb_pid='' wm_pid='' pulse_started=0

# A new folder with the private home/ and runtime/ folders in it.
private_desktop_folder() {
  local folder
  folder=$(mktemp -d)
  chmod 700 "$folder"
  mkdir -p "$folder/runtime" "$folder/home"
  chmod 700 "$folder/runtime"
  echo "$folder"
}

# start_private_desktop FOLDER SINK: the three servers, with the session's
# environment pointing at them and at FOLDER's home and runtime folders.
start_private_desktop() {
  local folder=$1 sink=$2
  start_xvfb "$folder" || return 2
  export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_RUNTIME_DIR=$folder/runtime
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME
  start_window_manager "$folder" "${TOLVANE_DESKTOP_WM:-openbox}" || return 1
  start_pulse_null_sink "$folder" "$sink" || return 1
}

# stop_private_desktop FOLDER: stops whatever start_private_desktop started.
stop_private_desktop() {
  local folder=$1
  if [ "$pulse_started" = 1 ]; then
    XDG_RUNTIME_DIR=$folder/runtime HOME=$folder/home pulseaudio --kill >/dev/null 2>&1
  fi
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}

# start_xvfb FOLDER: starts Xvfb on a display it picks itself, exports DISPLAY
# and sets xvfb_pid. Returns 1, with the reason in xvfb_failure, when no
# display comes up.
start_xvfb() {
  local folder=$1
  xvfb_failure=''
  if ! command -v Xvfb >/dev/null 2>&1; then
    xvfb_failure='Xvfb is not installed'
    return 1
  fi
  # Xvfb writes its display number to fd 5 once it accepts clients.
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    xvfb_failure=$(tail -n 1 "$folder/xvfb.log" 2>/dev/null)
    [ -n "$xvfb_failure" ] || xvfb_failure='it gave no display number within 10 s'
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$folder/display")"
}

# start_window_manager FOLDER [NAME]: starts the window manager NAME
# (openbox unless named; fluxbox hands the focus to every window that maps)
# on $DISPLAY, sets wm_pid and waits until it manages the screen. Returns 1,
# its log on stderr, when it does not.
start_window_manager() {
  local folder=$1 name=${2:-openbox}
  case "$name" in
    openbox) openbox --sm-disable >"$folder/$name.log" 2>&1 & ;;
    *) "$name" >"$folder/$name.log" 2>&1 & ;;
  esac
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "$name did not start on $DISPLAY:" >&2
  cat "$folder/$name.log" >&2
  return 1
}

# start_pulse_null_sink FOLDER SINK: starts a PulseAudio daemon for the
# exported XDG_RUNTIME_DIR and HOME, with a null sink named SINK as its
# default output, and sets pulse_started=1. Returns 1, its log on stderr,
# when the daemon does not answer.
start_pulse_null_sink() {
  local folder=$1 sink=$2
  if pulseaudio -D --exit-idle-time=-1 >"$folder/pulse.log" 2>&1; then
    for _ in $(seq 50); do
      pactl info >/dev/null 2>&1 && { pulse_started=1; break; }
      sleep 0.1
    done
  fi
  if [ "$pulse_started" != 1 ]; then
    echo "PulseAudio did not start:" >&2
    cat "$folder/pulse.log" >&2
    return 1
  fi
  pactl load-module module-null-sink sink_name="$sink" >/dev/null
  pactl set-default-sink "$sink"
}
