#!/usr/bin/env bash
# The source folders are floors: a file includes only from its own folder and
# from floors below it, so the tree reads bottom up and has no circle. The
# ground-floor folders stand alone. A new folder must be given a floor here.
set -euo pipefail
src="${1:?usage: check_floors.sh <src folder>}"

floor_of() {
  case "$1" in
    model | core | look) echo 0 ;;
    game | sound | printing | update) echo 1 ;;
    ui) echo 2 ;;
    app) echo 3 ;;
    *) echo "" ;;
  esac
}

status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  own=$(floor_of "$folder")
  if [ -z "$own" ]; then
    echo "src/$folder has no floor: add it to $0"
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
