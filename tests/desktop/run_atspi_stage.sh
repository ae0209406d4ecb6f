#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader stage: the private desktop of the desktop stage,
# a private D-Bus session with its own accessibility bus, and the game
# played through that bus only (atspi_game.py). Everything started here is
# stopped here. Exit 77 (a skip for CTest), with one line, where Xvfb, the
# session bus or the accessibility bus cannot start.
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/private_desktop.sh"
# Usage: run_atspi_stage.sh GAME
game=$1

work=$(private_desktop_folder)
trap 'stop_private_desktop "$work"; rm -rf "$work"' EXIT

start_private_desktop "$work" atspi_stage
case $? in
  0) ;;
  2) echo "SKIP: screen-reader stage not run, Xvfb cannot start here: $xvfb_failure"
     exit 77 ;;
  *) exit 1 ;;
esac

launcher=''
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && { launcher=$candidate; break; }
done
python=/usr/bin/python3
# No bytecode beside the script in the source tree.
export PYTHONDONTWRITEBYTECODE=1
if ! command -v dbus-run-session >/dev/null 2>&1 || [ -z "$launcher" ] \
   || ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: screen-reader stage not run, no D-Bus session, accessibility bus or pyatspi here"
  exit 77
fi

# Inside the private session: the accessibility bus, then the script, which
# starts the game itself. The launcher goes with the session.
TOLVANE_GAME=$game AT_SPI_LAUNCHER=$launcher dbus-run-session -- bash -c '
  "$AT_SPI_LAUNCHER" --launch-immediately >"'"$work"'/atspi.log" 2>&1 &
  launcher_pid=$!
  "'"$python"'" "'"$here"'/atspi_game.py"
  status=$?
  kill "$launcher_pid" 2>/dev/null
  wait "$launcher_pid" 2>/dev/null
  exit $status'
