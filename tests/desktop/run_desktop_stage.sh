#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

work=$(private_desktop_folder)
trap 'stop_private_desktop "$work"; rm -rf "$work"' EXIT

start_private_desktop "$work" desktop_stage
case $? in
  0) ;;
  2) echo "SKIP: desktop stage not run, Xvfb cannot start here: $xvfb_failure"
     exit 77 ;;
  *) exit 1 ;;
esac

TOLVANE_GAME=$game "$test_program" "$@"
