#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the hand-made SVG pictures into the files beside their src/ folders. A developer tool:
# the build uses the committed files. Needs rsvg-convert (librsvg2-bin) and optipng; the still
# GIFs also need ImageMagick's convert.
#  - client/assets/content/images/src: transparent PNGs, 600 px on the long side (less when the
#    SVG itself is smaller), losslessly optimised. The names the client loads as ".gif" become
#    single-frame 300 px GIFs instead.
#  - client/assets/content/services/src: the square category tiles, 400 px.
#  - client/assets/images/tasklora_icon.svg: the desktop icon of the package in the usual
#    hicolor sizes (packaging/linux/icons/<size>x<size>/com.tasklora.client.png).
# The PNGs stay 8-bit RGBA: Qt Quick dithers a palette PNG visibly when it scales it down.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in rsvg-convert optipng; do
  command -v "$tool" >/dev/null || { echo "Missing $tool (apt-get install librsvg2-bin optipng)." >&2; exit 1; }
done

# Pictures the client asks for as GIF.
gif_stills=" addtasklora update deleted-successfully SendRequestSuccessfully accept_tasklorer "

png() { # svg out long-side
  local svg=$1 out=$2 long=$3 w h
  read -r w h < <(sed -n 's/.*<svg[^>]* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1 \2/p' "$svg" | head -1)
  if awk "BEGIN{exit !($w >= $h)}"; then
    awk "BEGIN{exit !($w < $long)}" && long=${w%.*}
    size=(-w "$long")
  else
    awk "BEGIN{exit !($h < $long)}" && long=${h%.*}
    size=(-h "$long")
  fi
  rsvg-convert "${size[@]}" --keep-aspect-ratio -b none "$svg" -o "$out"
  optipng -quiet -o5 -nc -nb -strip all "$out"
  echo "$out: $(stat -c %s "$out") bytes"
}

gif() { # svg out
  local svg=$1 out=$2 tmp
  command -v convert >/dev/null || { echo "Missing convert (apt-get install imagemagick)." >&2; exit 1; }
  tmp=$(mktemp --suffix=.png)
  rsvg-convert -w 300 -h 300 --keep-aspect-ratio -b none "$svg" -o "$tmp"
  # GIF keeps one bit of transparency: edge pixels are blended on white (the dialogs' card) and
  # only what is mostly transparent stays transparent, so white shapes stay white.
  convert "$tmp" \( +clone -background white -alpha remove -alpha off \) \
    \( "$tmp" -alpha extract -threshold 50% \) -delete 0 \
    -compose CopyOpacity -composite -strip "$out"
  rm -f "$tmp"
  echo "$out: $(stat -c %s "$out") bytes"
}

src=client/assets/content/images/src
out=client/assets/content/images
for svg in "$src"/*.svg; do
  name=$(basename "$svg" .svg)
  if [[ $gif_stills == *" $name "* ]]; then
    gif "$svg" "$out/$name.gif"
  else
    png "$svg" "$out/$name.png" 600
  fi
done

src=client/assets/content/services/src
out=client/assets/content/services
for svg in "$src"/*.svg; do
  png "$svg" "$out/$(basename "$svg" .svg).png" 400
done

for size in 16 24 32 48 64 128 256 512; do
  out=packaging/linux/icons/${size}x${size}/com.tasklora.client.png
  rsvg-convert -w "$size" -h "$size" -b none client/assets/images/tasklora_icon.svg -o "$out"
  optipng -quiet -o5 -nc -nb -strip all "$out"
  echo "$out: $(stat -c %s "$out") bytes"
done
