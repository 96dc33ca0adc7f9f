#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""The page's one script: the linked script with its WebAssembly inside.

usage: embed_wasm.py ZOPFLI LINKED.js LINKED.wasm OUTPUT.js

The WebAssembly is gzipped by zopfli, whose stream is a few per cent smaller
than gzip's best and the same bytes for the same input (no name, no time), and
written as base64 where inflate_wasm.js left its mark.
"""
import base64
import subprocess
import sys
from pathlib import Path

MARK = "@TAVORLIN_WASM_GZIP_BASE64@"


def main(zopfli, script, wasm, output):
    text = Path(script).read_text(encoding="utf-8")
    if text.count(MARK) != 1:
        sys.exit(f"{script}: the mark {MARK} is there {text.count(MARK)} times, not once")
    packed = subprocess.run([zopfli, "--gzip", "-c", wasm], check=True, stdout=subprocess.PIPE).stdout
    Path(output).write_text(text.replace(MARK, base64.b64encode(packed).decode("ascii")), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
