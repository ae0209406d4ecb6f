#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the built tree, as `make package` does, into
# a folder of its own, emptied first; the package tests read it from there.
set -uo pipefail
# Usage: build_package.sh BUILD_DIR OUT_DIR
build_dir=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
rm -rf "$out/_CPack_Packages"
debs=("$out"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }
echo "PASS: built $(basename "${debs[0]}"), $(stat -c %s "${debs[0]}") bytes"
