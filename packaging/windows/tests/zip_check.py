#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Checks the portable zip: exactly the program, the README and the licence, the
program byte for byte the one built, unpacked into no folder of their own.

Usage: zip_check.py ZIP EXE LICENSE
"""
import sys
import zipfile


def main(zip_path, exe_path, licence_path):
    failures = []
    with zipfile.ZipFile(zip_path) as archive:
        bad = archive.testzip()
        if bad:
            failures.append(f"{bad} is damaged")
        names = sorted(archive.namelist())
        expected = ["LICENSE.txt", "README.txt", "tavorlin-bilder.exe"]
        if names != expected:
            failures.append(f"holds {names}, not {expected}")
        else:
            with open(exe_path, "rb") as exe:
                if archive.read("tavorlin-bilder.exe") != exe.read():
                    failures.append("tavorlin-bilder.exe is not the program that was built")
            with open(licence_path, "rb") as licence:
                if archive.read("LICENSE.txt") != licence.read():
                    failures.append("LICENSE.txt is not the project's licence")
            if b"Tavorlin-Bilder" not in archive.read("README.txt"):
                failures.append("README.txt does not name the program")
    for failure in failures:
        print(f"{zip_path}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
