#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Writes a 64 x 64 PNG as an icon file holding one 8-bit (256-colour) bitmap.

ImageMagick shrinks the palette of an ICO to the colours in use, which would
make our few-coloured icon a 16-colour one; this keeps the full 256 entries.
"""
import struct
import subprocess
import sys

SIZE = 64


def main(src: str, dst: str) -> None:
    rgb = subprocess.run(["convert", src, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    if len(rgb) != SIZE * SIZE * 3:
        sys.exit(f"{src} is not {SIZE} x {SIZE}")
    pixels = [rgb[i:i + 3] for i in range(0, len(rgb), 3)]
    palette = sorted(set(pixels))
    if len(palette) > 256:
        sys.exit(f"{src} has more than 256 colours")
    index = {colour: i for i, colour in enumerate(palette)}
    palette += [b"\0\0\0"] * (256 - len(palette))

    mask_row = SIZE // 8  # 1 bit a pixel, rows already a multiple of 4 bytes
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0, SIZE * SIZE + SIZE * mask_row, 0, 0, 256, 0)
    colours = b"".join(bytes((c[2], c[1], c[0], 0)) for c in palette)
    rows = b"".join(bytes(index[pixels[y * SIZE + x]] for x in range(SIZE)) for y in reversed(range(SIZE)))
    image = header + colours + rows + b"\0" * (SIZE * mask_row)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 22)
    with open(dst, "wb") as out:
        out.write(directory + image)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
