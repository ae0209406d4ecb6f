#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian, with every check Debian has (-EvIL +pedantic), on the .deb
# that `make package` makes, and fails on any error or warning. The info and
# pedantic tags it still reports are printed; the README says why each stays.
set -uo pipefail
# Usage: check_lintian.sh DEB
deb=$1
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
command -v lintian >/dev/null 2>&1 || { echo "FAIL: lintian is not installed (scripts/install-deps.sh test)" >&2; exit 1; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT
lintian -EvIL +pedantic --fail-on error,warning "$deb" >"$report" 2>&1
status=$?
grep -E '^[EWIPXO]: ' "$report"
if [ "$status" != 0 ]; then
  grep -qE '^[EW]: ' "$report" || cat "$report" >&2
  echo "FAIL: lintian reports errors or warnings on $(basename "$deb")" >&2
  exit 1
fi
echo "PASS: lintian -EvIL +pedantic, no error and no warning on $(basename "$deb")"
