#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNG sizes from its SVG, into the hicolor tree
# under resources/icons. The PNGs are committed, so the build needs no SVG
# renderer; run this after editing the SVG and look at the 16 px result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin

icons=resources/icons/hicolor
svg=$icons/scalable/apps/org.tolvane.puzzle.svg
for size in 16 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$svg" \
    --output "$icons/${size}x${size}/apps/org.tolvane.puzzle.png"
done
