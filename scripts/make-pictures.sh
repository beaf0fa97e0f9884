#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the hand-made SVG pictures of client/assets/content/images/src/ into the PNGs
# beside them (transparent, 600 px on the long side, losslessly optimised). A developer tool:
# the build uses the committed PNGs. Needs rsvg-convert (librsvg2-bin) and optipng.
# They stay 8-bit RGBA: Qt Quick dithers a palette PNG visibly when it scales it down.
set -euo pipefail
cd "$(dirname "$0")/.."
src=client/assets/content/images/src
out=client/assets/content/images
for tool in rsvg-convert optipng; do
  command -v "$tool" >/dev/null || { echo "Missing $tool (apt-get install librsvg2-bin optipng)." >&2; exit 1; }
done
for svg in "$src"/*.svg; do
  name=$(basename "$svg" .svg)
  # Scale the long side to 600 px.
  read -r w h < <(sed -n 's/.*<svg[^>]* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1 \2/p' "$svg" | head -1)
  if awk "BEGIN{exit !($w >= $h)}"; then size=(-w 600); else size=(-h 600); fi
  rsvg-convert "${size[@]}" --keep-aspect-ratio -b none "$svg" -o "$out/$name.png"
  optipng -quiet -o5 -nc -nb -strip all "$out/$name.png"
  echo "$out/$name.png: $(stat -c %s "$out/$name.png") bytes"
done
