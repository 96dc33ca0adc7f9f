#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Draws the program's icon: a few coloured rectangles with black outlines, the
# way the program's own pictures look, as a 64 x 64 image of 256 colours.
# Writes tavorlin.png (the Qt resource) and tavorlin.ico (the Windows resource).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 64x64 xc:white +antialias -stroke black -strokewidth 1 \
    -fill '#1f3f9f' -draw 'rectangle 0,0 27,37' \
    -fill '#f0c020' -draw 'rectangle 28,0 63,19' \
    -fill '#c02828' -draw 'rectangle 28,20 47,37' \
    -fill white     -draw 'rectangle 48,20 63,37' \
    -fill '#2f8f3f' -draw 'rectangle 0,38 19,63' \
    -fill '#e07018' -draw 'rectangle 20,38 63,63' \
    -colors 256 -type Palette PNG8:tavorlin.png
python3 png_to_ico.py tavorlin.png tavorlin.ico
