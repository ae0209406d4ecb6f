#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes doc/screenshots/main-window.png, the screenshot the AppStream
# metadata names: the built program on a private X server with a window
# manager, a few moves made through its buttons, its main window taken as
# the X server shows it. The home page publishes the file under
# screenshots/; run this again when the main window changes.
#
# Usage: scripts/make-screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
game=$build_dir/tolvane-puzzle
output=doc/screenshots/main-window.png
[ -x "$game" ] || { echo "No $game: run make build first" >&2; exit 1; }
scripts/install-deps.sh screenshot

source tests/support/private_desktop.sh
work=$(private_desktop_folder)
game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  stop_private_desktop "$work"
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" || { echo "Xvfb cannot start: $xvfb_failure" >&2; exit 1; }
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME
start_window_manager "$work"
# A first run in an empty home: the window at its defaults. No sound server
# runs here, so each move's click is skipped.
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=''
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Tolvane Puzzle$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/game.log" >&2; echo "The program showed no main window" >&2; exit 1; }
sleep 1

# The menu bar's height: the buttons' places are given in the content area
# below it.
menu_height=$(($(xwininfo -id "$window" | sed -n 's/.*Height: //p') - 530))
# Centres of move buttons 1, 13, 4, 20 and 8: a game a few moves in.
for place in 270,193 239,129 359,224 423,381 299,313; do
  x=${place%,*}
  y=$((${place#*,} + menu_height))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.6
done
# Away from the buttons, so none shows its hover frame or tooltip.
xdotool mousemove --window "$window" 590 "$((menu_height + 520))"
sleep 1.5

xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$work/shot.png"
mv "$work/shot.png" "$output"
echo "Wrote $output ($(file -b "$output"))"
