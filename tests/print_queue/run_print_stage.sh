#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the printing stage: a private X desktop (Xvfb, openbox, a PulseAudio
# null sink) and a private CUPS scheduler with one saving queue as the
# default printer, then the test program. Everything started here is stopped
# here, by its own process id. Exit 77 (a skip for CTest) only where Xvfb or
# cupsd cannot start.
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/private_desktop.sh"
source "$here/private_cups.sh"
# Usage: run_print_stage.sh TEST_PROGRAM [test functions...]
test_program=$1
shift

work=$(private_desktop_folder)
# The scheduler's filters run as its unprivileged user and must reach its folder.
chmod 755 "$work"
trap 'stop_private_cups; stop_private_desktop "$work"; rm -rf "$work"' EXIT

start_private_cups "$work/cups"
case $? in
  0) ;;
  2) echo "SKIP: printing stage not run, cupsd cannot start here: $cups_failure"
     exit 77 ;;
  *) exit 1 ;;
esac

start_private_desktop "$work" print_stage
case $? in
  0) ;;
  2) echo "SKIP: printing stage not run, Xvfb cannot start here: $xvfb_failure"
     exit 77 ;;
  *) exit 1 ;;
esac

TOLVANE_PRINT_JOBS=$work/cups/jobs "$test_program" "$@"
