#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""The page's files as one zip whose bytes follow from their contents alone.

usage: make_zip.py OUTPUT.zip FOLDER-IN-ZIP EPOCH FILE...

Every entry gets the time EPOCH (seconds, as SOURCE_DATE_EPOCH), the mode
rw-r--r-- and no owner; the entries go in the order given, under FOLDER-IN-ZIP/.
"""
import sys
import time
import zipfile
from pathlib import Path


def main(output, folder, epoch, *files):
    # The zip format counts time from 1980 on, in the local time of no zone.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for name in files:
            entry = zipfile.ZipInfo(f"{folder}/{Path(name).name}", date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3
            entry.external_attr = 0o100644 << 16
            archive.writestr(entry, Path(name).read_bytes(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
