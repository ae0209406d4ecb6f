#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wayland stage: the built program under a private weston, as under a
# Wayland desktop session, where the compositor places every window and
# tells the program nothing of where. It checks that the program starts and
# shows its main window (the click log only after Show Log), that quitting
# by SIGTERM and by the menu's Quit, the window moved or not, leaves the
# stored Top and Left exactly as loaded, and that a click log minimised with
# the title bar Qt draws comes back with Show Log.
#
# First weston's headless backend (no input): start, look, SIGTERM. Then
# weston's X11 backend in a private Xvfb, whose input xdotool drives, for
# the menus and the title bars. Where the program's windows stand is read
# from weston's own scene graph (weston-debug, with weston run --debug).
# Everything started here is stopped here by its pid. Exit 77 (a skip for
# CTest), with one line, only where weston or Xvfb cannot start.
set -uo pipefail
source "$(dirname "$0")/../support/private_desktop.sh"
# Usage: run_wayland_stage.sh GAME
game=$1

work=$(private_desktop_folder)
weston_pid='' game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME"
prefs=$XDG_CONFIG_HOME/tolvanepuzzle.txt
loaded=$'#Window1Top 200\n#Window1Left 150\n#MySound SoundOff\n#ScrambleLevel 5'

skip() { echo "SKIP: Wayland stage not run, $1"; exit 77; }
fail() {
  echo "FAIL: $1"
  echo "--- weston's scene graph:"; scene
  echo "--- weston's log (last lines):"; tail -n 15 "$work"/weston-*.log 2>/dev/null
  exit 1
}
pass() { echo "PASS: $1"; }

# No panel, one flat colour behind the windows, never idle.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff203040
INI

# start_weston BACKEND SOCKET [ARGS...]: weston on that socket, until its
# scene graph answers. 1, the reason in weston_failure, when it does not.
start_weston() {
  local backend=$1 socket=$2
  shift 2
  weston --backend="$backend" --socket="$socket" --config="$work/weston.ini" --debug \
    --log="$work/weston-$socket.log" "$@" >/dev/null 2>&1 &
  weston_pid=$!
  export WAYLAND_DISPLAY=$socket
  for _ in $(seq 100); do
    if ! kill -0 "$weston_pid" 2>/dev/null; then
      weston_failure="it ended at once: $(grep -m1 -iE 'fatal|fail|error' "$work/weston-$socket.log" 2>/dev/null)"
      weston_pid=''
      return 1
    fi
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && scene | grep -q '^Output' && return 0
    sleep 0.1
  done
  weston_failure='its scene graph did not answer within 10 s'
  return 1
}

stop_weston() {
  kill "$weston_pid" 2>/dev/null
  wait "$weston_pid" 2>/dev/null
  weston_pid=''
}

scene() { [ -n "${WAYLAND_DISPLAY:-}" ] && timeout 5 weston-debug scene-graph 2>/dev/null; }

# view TITLE: "left top right bottom" of the mapped top-level window of that
# title, its title bar included; nothing when none is mapped. A minimised
# window is in no layer of the scene.
view() {
  scene | awk -v title="top-level window '$1' " '
    index($0, title) { found = 1; next }
    found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}

# wait_for SECONDS COMMAND...: until COMMAND succeeds; 1 when it never does.
wait_for() {
  local tenths=$(($1 * 10))
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
shown() { [ -n "$(view "$1")" ]; }
hidden() { [ -z "$(view "$1")" ]; }

start_game() {
  printf '%s\n' "$loaded" >"$prefs"
  QT_QPA_PLATFORM=wayland "$game" &
  game_pid=$!
  wait_for 15 shown 'Tolvane Puzzle' || fail "no main window within 15 s"
}

# game_ends HOW: the program ends within 10 s with exit code 0, and the file
# holds the four lines it loaded.
game_ends() {
  wait_for 10 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "still running 10 s after $1"
  wait "$game_pid"
  local code=$?
  game_pid=''
  [ "$code" = 0 ] || fail "exit code $code after $1"
  local saved
  saved=$(cat "$prefs")
  [ "$saved" = "$loaded" ] || fail "after $1 the file holds: $(tr '\n' '|' <<<"$saved")"
}

# A point on the main window's title bar, clear of its icon and buttons and
# of the click log, which the compositor may have put over it.
title_bar() {
  local v l x
  read -r -a v <<<"$(view 'Tolvane Puzzle')"
  read -r -a l <<<"$(view 'Click Log') 0 0 0 0"
  for ((x = v[0] + 40; x <= v[2] - 90; x += 20)); do
    if ((x < l[0] - 5 || x > l[2] + 5 || v[1] + 15 < l[1] || v[1] + 15 > l[3])); then
      echo "$x" $((v[1] + 15))
      return 0
    fi
  done
  return 1
}
# A click on the main window's title bar: the compositor raises it and gives
# it the keys.
focus_main() { xdotool mousemove $(title_bar) sleep 0.2 click 1 sleep 0.3; }
# The menu popup that is open: "left top right bottom".
popup() {
  scene | awk '/role xdg_popup/ { found = 1; next }
    found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}
popup_shown() { [ -n "$(popup)" ]; }
# pointer_follows: weston's cursor goes where the X pointer is moved, from
# outside weston's window.
pointer_follows() {
  local x=$((200 + RANDOM % 400)) y=$((200 + RANDOM % 300)) c
  xdotool mousemove 1270 1014 sleep 0.1 mousemove "$x" "$y"
  sleep 0.3
  read -r -a c <<<"$(scene | awk '/role wl_pointer-cursor/ { found = 1; next }
    found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3; exit }') -9999 -9999"
  ((c[0] - x < 40 && x - c[0] < 40 && c[1] - y < 40 && y - c[1] < 40))
}
# choose MENU ITEM: by the pointer, as a person would (Alt and the
# mnemonics now and then went astray under weston's X11 backend). MENU is
# where the menu's title stands in the menu bar, in pixels from the main
# window's left edge; ITEM is first or last in its popup.
choose() {
  local v p y
  focus_main
  read -r -a v <<<"$(view 'Tolvane Puzzle')"
  xdotool mousemove $((v[0] + $1)) $((v[1] + 38)) sleep 0.2 click 1
  wait_for 3 popup_shown || return 1
  read -r -a p <<<"$(popup)"
  if [ "$2" = first ]; then y=$((p[1] + 11)); else y=$((p[3] - 12)); fi
  xdotool mousemove $((p[0] + 30)) "$y" sleep 0.2 click 1
}
# again MENU ITEM UNTIL...: chooses the item until UNTIL holds, three times
# at most: a loaded machine may lose a click.
again() {
  local menu=$1 item=$2
  shift 2
  for _ in 1 2 3; do
    choose "$menu" "$item" && wait_for 4 "$@" && return 0
    xdotool key Escape Escape
  done
  return 1
}
# Log > Show Log ("Log" stands 201 pixels in); File > Quit ("File" 22).
show_log() { again 201 first shown 'Click Log'; }
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
quit_by_menu() { again 22 last ended; }

command -v weston >/dev/null 2>&1 || skip 'weston is not installed'

# --- Headless: start, windows, SIGTERM.
start_weston headless-backend.so tolvane-headless --width=1280 --height=1024 ||
  skip "weston cannot start here: $weston_failure"
start_game
sleep 1
hidden 'Click Log' || fail 'the click log shows before Show Log'
pass 'starts under Wayland; the main window shows, the click log does not'
kill -TERM "$game_pid"
game_ends SIGTERM
pass 'SIGTERM keeps the stored Top and Left as loaded'
stop_weston

# --- Nested in Xvfb, with input: Show Log, minimise, move, the menu's Quit.
start_xvfb "$work" || skip "Xvfb cannot start here: $xvfb_failure"
start_weston x11-backend.so tolvane-x11 --width=1024 --height=800 ||
  skip "weston cannot start here: $weston_failure"
start_game
sleep 1
# weston's X11 window follows the pointer only once the pointer has entered
# it, and a window mapped under the pointer gets no enter event: the pointer
# leaves and comes back first. Should weston still take no pointer input (its
# cursor stays where it started, whatever xdotool does), the clicks below
# would test nothing of the program.
if ! wait_for 5 pointer_follows; then
  echo "SKIP: Wayland stage's nested part not run, weston took no pointer input from the X server (the headless part passed)"
  exit 77
fi
show_log || fail 'Show Log showed no click log'
pass 'Show Log shows the click log'

# Qt's own title bar: minimise is the third button from the right.
read -r -a log <<<"$(view 'Click Log')"
xdotool mousemove $((log[2] - 63)) $((log[1] + 15)) sleep 0.2 click 1
wait_for 5 hidden 'Click Log' || fail "the log's minimise button did nothing"
show_log || fail 'a minimised click log did not come back with Show Log'
pass 'Show Log brings back a minimised click log'

# Moved by its title bar, then Quit from the File menu.
before=$(view 'Tolvane Puzzle')
read -r x y <<<"$(title_bar)"
xdotool mousemove "$x" "$y" sleep 0.2 mousedown 1 sleep 0.2 mousemove $((x + 30)) $((y + 20)) \
  sleep 0.2 mousemove $((x + 60)) $((y + 40)) sleep 0.2 mouseup 1
wait_for 3 eval '[ "$(view "Tolvane Puzzle")" != "$before" ]' || fail 'the main window could not be moved'
quit_by_menu
game_ends "the window was moved and File > Quit chosen"
pass "the menu's Quit, after a move, keeps the stored Top and Left as loaded"
