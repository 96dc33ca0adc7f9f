#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Draws the program's icon: a few coloured rectangles with black outlines, the
# way the program's own pictures look. One table of rectangles makes
#   tavorlin.png      64 x 64, 256 colours: the window's icon (Qt resource)
#   tavorlin.ico      the same image for the Windows resource
#   tavorlin-128.png, tavorlin-256.png, tavorlin.svg: the desktop's larger icons
# Needs ImageMagick (convert) and icoutils (icotool).
set -euo pipefail
cd "$(dirname "$0")"

# left top right bottom colour, in pixels of the 64 x 64 image, edges included.
RECTS=(
    "0 0 27 37 #1f3f9f"
    "28 0 63 19 #f0c020"
    "28 20 47 37 #c02828"
    "48 20 63 37 white"
    "0 38 19 63 #2f8f3f"
    "20 38 63 63 #e07018"
)
# Keep the PNGs free of creation times, so a rerun changes nothing.
STABLE_PNG=(-define png:exclude-chunks=date,time)

# The window's icon: each rectangle outlined with a one-pixel black stroke.
draw=()
for r in "${RECTS[@]}"; do
    read -r x0 y0 x1 y1 colour <<<"$r"
    draw+=(-fill "$colour" -draw "rectangle $x0,$y0 $x1,$y1")
done
convert -size 64x64 xc:white +antialias -stroke black -strokewidth 1 "${draw[@]}" \
    -colors 256 -type Palette "${STABLE_PNG[@]}" PNG8:tavorlin.png
# -b 8: a full 256-colour palette even though few colours are used.
icotool -c -b 8 -o tavorlin.ico tavorlin.png

# The larger icons: every pixel of the small one becomes a square of SCALE pixels,
# so the outlines grow with the picture and the design stays the same.
for size in 128 256; do
    scale=$((size / 64))
    draw=()
    for r in "${RECTS[@]}"; do
        read -r x0 y0 x1 y1 colour <<<"$r"
        draw+=(-fill black -draw "rectangle $((x0 * scale)),$((y0 * scale)) $(((x1 + 1) * scale - 1)),$(((y1 + 1) * scale - 1))")
        draw+=(-fill "$colour" -draw "rectangle $(((x0 + 1) * scale)),$(((y0 + 1) * scale)) $((x1 * scale - 1)),$((y1 * scale - 1))")
    done
    convert -size "${size}x${size}" xc:white +antialias -stroke none "${draw[@]}" \
        "${STABLE_PNG[@]}" "PNG24:tavorlin-$size.png"
done

# The scalable icon: the same rectangles, the stroke inside each one's edge pixels.
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
    for r in "${RECTS[@]}"; do
        read -r x0 y0 x1 y1 colour <<<"$r"
        echo "  <rect x=\"$x0.5\" y=\"$y0.5\" width=\"$((x1 - x0))\" height=\"$((y1 - y0))\"" \
             "fill=\"$colour\" stroke=\"black\" stroke-width=\"1\"/>"
    done
    echo '</svg>'
} >tavorlin.svg
