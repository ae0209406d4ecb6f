#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program loads at start and what it leaves for first use: the
# network library comes with the update check module, print support with the
# printing module, the audio client is opened by the key click. A library
# that creeps back into the program's own list costs every start.
#   check_lazy_libraries.sh <program> <update check module> <printing module>
set -eu
program=$1
module=$2
printing=$3
fail() { echo "FAIL: $*"; exit 1; }

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libQt6Network libQt6PrintSupport libpulse; do
  echo "$needed" | grep -q "^$lib" && fail "the program loads $lib at start: $(echo $needed)"
done
echo "$needed" | grep -q '^libQt6Widgets' || fail "no Qt Widgets among the program's libraries: $(echo $needed)"

readelf -d "$module" | grep -q 'NEEDED.*libQt6Network' || fail "the update check module does not bring the network library"
nm -D --defined-only "$module" | grep -q ' tolvaneStartUpdateCheck$' || fail "the module does not export tolvaneStartUpdateCheck"
readelf -d "$printing" | grep -q 'NEEDED.*libQt6PrintSupport' || fail "the printing module does not bring print support"
nm -D --defined-only "$printing" | grep -q ' tolvanePrinting$' || fail "the printing module does not export tolvanePrinting"
echo "PASS: $(echo "$needed" | wc -l) libraries at start; network and print support in their modules"
