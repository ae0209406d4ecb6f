#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built tree under a temporary DESTDIR with prefix /usr, as the
# package does, and checks what a desktop needs from it: the layout, the
# desktop entry and the AppStream metadata through their validators, the icon
# sizes, then the installed binary on a private X server with a window
# manager: its main window must show with an icon, find its key click, and
# quit on SIGTERM. Exit 77 (a skip for CTest) only when Xvfb cannot start,
# after the file checks have passed.
set -uo pipefail
source "$(dirname "$0")/../support/private_desktop.sh"
# Usage: check_install.sh BUILD_DIR VERSION CONFIGURED_DATA_DIR
build_dir=$1
version=$2
configured_data=$3

app_id=org.tolvane.puzzle
work=$(private_desktop_folder)
dest=$work/root
game_pid=''
failures=0

cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  stop_private_desktop "$work"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! DESTDIR=$dest cmake --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

# --- Layout: everything under usr/, each file where the desktop looks. ---
stray=$(find "$dest" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$stray" ] || fail "installed outside the prefix: $stray"
usr=$dest/usr
[ -x "$usr/games/tolvane-puzzle" ] || fail "no executable usr/games/tolvane-puzzle"
[ -f "$usr/share/man/man6/tolvane-puzzle.6.gz" ] || fail "no manual page usr/share/man/man6/tolvane-puzzle.6.gz"
[ -f "$usr/share/doc/tolvane-puzzle/copyright" ] || fail "no usr/share/doc/tolvane-puzzle/copyright"
[ -f "$usr/share/tolvane-puzzle/keyclick.wav" ] || fail "no usr/share/tolvane-puzzle/keyclick.wav"
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"

icons=$usr/share/icons/hicolor
for size in 16 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$app_id.png
  if [ ! -f "$png" ]; then
    fail "no ${size} px icon"
  elif ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
    fail "${size} px icon is $(file -b "$png")"
  fi
done
file -b "$icons/scalable/apps/$app_id.svg" 2>/dev/null | grep -q '^SVG' || fail "no scalable SVG icon"

# --- The two validators, and the names that tie the files together. ---
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
  entry() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(entry Exec)" = tolvane-puzzle ] || fail "Exec is '$(entry Exec)'"
  [ "$(entry Icon)" = "$app_id" ] || fail "Icon is '$(entry Icon)', the icons are named $app_id"
  [ "$(entry Categories)" = 'Game;LogicGame;' ] || fail "Categories is '$(entry Categories)'"
fi
if [ -f "$metainfo" ]; then
  # Pedantic hints count too: a catalogue may refuse what they point at.
  appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1
  grep -qE '^[EWIP]: ' "$work/appstream.log" \
    && { cat "$work/appstream.log" >&2; fail "appstreamcli validate --pedantic reports issues"; }
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "no project_license in the metainfo"

  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
fi

[ "$failures" = 0 ] || exit 1

# --- The installed program on a desktop. ---
start_private_desktop "$work" install_test
case $? in
  0) ;;
  2) echo "SKIP: the installed files pass; the program was not started, Xvfb cannot start here: $xvfb_failure"
     exit 77 ;;
  *) exit 1 ;;
esac

"$usr/games/tolvane-puzzle" >"$work/game.log" 2>&1 &
game_pid=$!
window=''
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Tolvane Puzzle$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  cat "$work/game.log" >&2
  fail "the installed program showed no main window within 15 s"
  exit 1
fi

# Docks match a window to its desktop entry by StartupWMClass against the
# instance part of WM_CLASS; a mismatch shows the program as a second,
# nameless launcher.
startup_class=$(entry StartupWMClass)
xprop -id "$window" WM_CLASS | grep -q "= \"$startup_class\"," \
  || fail "StartupWMClass '$startup_class' does not match $(xprop -id "$window" WM_CLASS)"

# The window icon reaches the window manager. Qt's xcb plugin hands over the
# sizes up to 128 px (measured: it leaves the 256 px picture out).
xprop -id "$window" _NET_WM_ICON >"$work/icon.txt" 2>&1
for size in 16 32 48 64 128; do
  grep -q "Icon ($size x $size)" "$work/icon.txt" || fail "_NET_WM_ICON has no $size x $size picture"
done

# The key click: a move with the sound on (the first-run default) loads
# keyclick.wav and opens a stream on the private sound server. Without the file no
# client ever connects, so a client of this process shows the installed
# program found its own copy.
if [ -f "$configured_data/keyclick.wav" ]; then
  echo "NOTE: an installation in $configured_data could serve the click; its lookup was not checked"
else
  # Move 19's button, below the menu bar; once more if the window manager
  # was still placing the window at the first click.
  found=0
  for _ in 1 2; do
    xdotool mousemove --window "$window" 423 372 click 1
    for _ in $(seq 30); do
      pactl list clients 2>/dev/null | grep -q "application.process.id = \"$game_pid\"" && { found=1; break; }
      sleep 0.1
    done
    [ "$found" = 1 ] && break
  done
  [ "$found" = 1 ] || fail "a move made no key click: the installed program did not find keyclick.wav"
fi

kill -TERM "$game_pid"
status=''
for _ in $(seq 100); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    status=$?
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  fail "the program did not quit within 10 s of SIGTERM"
else
  game_pid=''
  [ "$status" = 0 ] || fail "the program quit with status $status after SIGTERM"
fi

[ "$failures" = 0 ] || exit 1
echo "PASS: installed layout, validators, icons, window icon and SIGTERM quit"
