#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file and script carries the project's licence as an SPDX line
# near its top, in its own comment form:
#
#   scripts/spdx-headers.sh          adds the line where it is missing
#   scripts/spdx-headers.sh --check  lists the files without it; fails if any
#
# Adding is idempotent: a file that has the line is left as it is. A file of
# a kind no rule below knows fails the check, so a new kind of file gets a
# rule (or a place among the data files) when it arrives.
set -euo pipefail
cd "$(dirname "$0")/.."
licence=GPL-3.0-or-later
tag="SPDX-License-Identifier: $licence"

check=0
[ "${1:-}" = --check ] && check=1

# Data and generated files, and those under another licence: texts the
# program shows, pictures, sounds, fuzz inputs, formats without comments
# (JSON files, the Debian changelog and copyright file), the metadata (CC0-1.0,
# declared in it), the licence itself and the prose documents.
is_data() {
  case "$1" in
    LICENSE | *.md | .gitignore | .clang-format | *.json) return 0 ;;
    *.png | *.svg | *.wav | *.dict) return 0 ;;
    tests/fuzz/corpus/*) return 0 ;;
    resources/help.txt | resources/patterns.txt | resources/*.metainfo.xml.in) return 0 ;;
    src/floors.txt) return 0 ;;
    doc/changelog | doc/copyright.in) return 0 ;;
  esac
  return 1
}

# The comment that carries the line in a file of this kind; empty if none
# is known.
comment_for() {
  case "$1" in
    *.cpp | *.h | *.h.in) echo "// $tag" ;;
    *.sh | *.py | .ci/* | Makefile | *CMakeLists.txt | *.cmake | *.desktop) echo "# $tag" ;;
    *.qrc | *.conf.in) echo "<!-- $tag -->" ;;
    *.[1-8].in) echo ".\\\" $tag" ;;
    *) head -c 2 "$1" 2>/dev/null | grep -q '^#!' && echo "# $tag" ;;
  esac
}

list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's#^\./##' | sort
  fi
}

missing=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  is_data "$file" && continue
  comment=$(comment_for "$file" || true)
  if [ -z "$comment" ]; then
    echo "$file: no licence rule for this kind of file (scripts/spdx-headers.sh)"
    missing=$((missing + 1))
    continue
  fi
  head -n 3 "$file" | grep -qF "$tag" && continue
  if [ "$check" = 1 ]; then
    echo "$file: no '$tag' line"
    missing=$((missing + 1))
    continue
  fi
  # After a shebang or an XML declaration, which must stay first; else on
  # the first line.
  if head -n 1 "$file" | grep -qE '^(#!|<\?xml)'; then
    awk -v line="$comment" 'NR == 1 { print; print line; next } { print }' "$file" >"$file.spdx"
  else
    { printf '%s\n' "$comment"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
  echo "added: $file"
done < <(list_files)

if [ "$check" = 1 ] && [ "$missing" -gt 0 ]; then
  echo "$missing file(s) without the licence line: run scripts/spdx-headers.sh"
  exit 1
fi
exit 0
