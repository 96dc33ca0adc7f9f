#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Writes the seed corpus of the picture fuzzer: the pictures worth starting from.

Each seed gives the scheme, the random seed, the paint box's size and the flags, then
the values of the first fields of the window's control table (Anzahl, x-Größe,
y-Größe, Weiß-%); the fields it leaves out keep their start values.
"""
import os
import struct
import sys

# name: (scheme, seed, box width, box height, flags, (field values...))
CASES = {
    "default": (0, 1, 971 - 161, 665, 1, ()),
    "largest": (3, 2, 1920, 1080, 1, (100, 1000, 1000, 0)),
    "square-100": (6, 3, 810, 665, 1, (100, 100, 100, 50)),
    "eight-to-one": (7, 4, 810, 665, 1, (100, 800, 100, 0)),
    "too-slender": (8, 5, 810, 665, 1, (100, 100, 801, 0)),
    "too-slender-wide": (1, 6, 810, 665, 1, (100, 1000, 124, 0)),
    "zero-width": (2, 7, 810, 665, 0, (40, 0, 600, 0)),
    "negative-height": (4, 8, 810, 665, 0, (40, 750, -600, 0)),
    "tiny": (5, 9, 10, 10, 0, (100, 3, 3, 0)),
    "box-smaller": (0, 10, 101, 33, 1, (40, 750, 600, 100)),
    "box-empty": (0, 11, 0, 0, 0, (5, 100, 100, 101)),
    "count-huge": (6, 12, 400, 300, 0, (2**31 - 1, 300, 200, 0)),
    "count-negative": (6, 13, 400, 300, 0, (-(2**31), 300, 200, 0)),
    "typed-large": (0, 14, 700, 500, 0, (100, 5000, 3000, 0)),
}

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
os.makedirs(out, exist_ok=True)
for name, (scheme, seed, bw, bh, flags, fields) in CASES.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(struct.pack(f"<BIHHB{len(fields)}i", scheme, seed, bw, bh, flags, *fields))
