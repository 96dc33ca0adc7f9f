#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Writes the seed corpus of the picture fuzzer: the pictures worth starting from."""
import os
import struct
import sys

CASES = {
    "default": (40, 750, 600, 0, 0, 1, 971 - 161, 665, 1),
    "largest": (100, 1000, 1000, 0, 3, 2, 1920, 1080, 1),
    "square-100": (100, 100, 100, 50, 6, 3, 810, 665, 1),
    "eight-to-one": (100, 800, 100, 0, 7, 4, 810, 665, 1),
    "too-slender": (100, 100, 801, 0, 8, 5, 810, 665, 1),
    "too-slender-wide": (100, 1000, 124, 0, 1, 6, 810, 665, 1),
    "zero-width": (40, 0, 600, 0, 2, 7, 810, 665, 0),
    "negative-height": (40, 750, -600, 0, 4, 8, 810, 665, 0),
    "tiny": (100, 3, 3, 0, 5, 9, 10, 10, 0),
    "box-smaller": (40, 750, 600, 100, 0, 10, 101, 33, 1),
    "box-empty": (5, 100, 100, 101, 0, 11, 0, 0, 1),
    "count-huge": (2**31 - 1, 300, 200, 0, 6, 12, 400, 300, 0),
    "count-negative": (-(2**31), 300, 200, 0, 6, 13, 400, 300, 0),
    "typed-large": (100, 5000, 3000, 0, 0, 14, 700, 500, 0),
}

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
os.makedirs(out, exist_ok=True)
for name, (count, w, h, white, scheme, seed, bw, bh, flags) in CASES.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(struct.pack("<iiiiBIHHB", count, w, h, white, scheme, seed, bw, bh, flags))
