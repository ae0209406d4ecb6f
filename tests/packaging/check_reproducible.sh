#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package a second time, as a second `make package` from the same
# commit would, and compares it byte for byte with the first. Where they
# differ it shows where: the ar members, then the files and times inside.
set -uo pipefail
# Usage: check_reproducible.sh BUILD_DIR FIRST_DEB
build_dir=$1
first=$2
[ -f "$first" ] || { echo "FAIL: no first package $first" >&2; exit 1; }
first=$(realpath "$first")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# At least a second later, so any time taken from the clock would show.
sleep 1.1
"$(dirname "$0")/build_package.sh" "$build_dir" "$work/second" >/dev/null || exit 1
second=$work/second/$(basename "$first")
[ -f "$second" ] || { echo "FAIL: the second build made no $(basename "$first")" >&2; exit 1; }

if cmp -s "$first" "$second"; then
  echo "PASS: two builds of $(basename "$first") are byte-identical ($(sha256sum <"$first" | cut -c1-16)…)"
  exit 0
fi
echo "FAIL: two builds of $(basename "$first") differ" >&2
for n in 1 2; do
  deb=$first
  [ $n = 2 ] && deb=$second
  mkdir -p "$work/$n"
  (cd "$work/$n" && ar tv "$deb" >ar.txt && ar x "$deb" \
    && tar -tvf control.tar.* --full-time >control.txt && tar -tvf data.tar.* --full-time >data.txt \
    && tar -xOf data.tar.* | sha256sum >data.sum)
done
for part in ar.txt control.txt data.txt data.sum; do
  diff "$work/1/$part" "$work/2/$part" >&2 || echo "  ($part differs)" >&2
done
exit 1
