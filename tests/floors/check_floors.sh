#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders are floors: a file includes only from its own folder and
# from floors below it, so the tree reads bottom up and has no circle. The
# floors are listed bottom up in src/floors.txt, one floor a line; a new
# folder must be given a floor there.
set -euo pipefail
src="${1:?usage: check_floors.sh <src folder>}"
floors_file="$src/floors.txt"

declare -A floor_number=()
number=0
while read -r line; do
  line=${line%%#*}
  [ -z "${line// /}" ] && continue
  for folder in $line; do
    floor_number[$folder]=$number
  done
  number=$((number + 1))
done <"$floors_file"

floor_of() {
  echo "${floor_number[$1]:-}"
}

status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  own=$(floor_of "$folder")
  if [ -z "$own" ]; then
    echo "src/$folder has no floor: add it to src/floors.txt"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    [ "$target" = "$folder" ] && continue
    floor=$(floor_of "$target")
    if [ -z "$floor" ] || [ "$floor" -ge "$own" ]; then
      echo "${file#"$src"/}:$line includes from $target, not below $folder: $text"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$dir" || true)
done
exit $status
