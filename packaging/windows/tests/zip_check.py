#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Checks the portable zip: exactly the program, the user's read-me and the licence,
each byte for byte the one built, unpacked into no folder of their own.

Usage: zip_check.py ZIP EXE LICENSE README
"""
import sys
import zipfile


def main(zip_path, exe_path, licence_path, readme_path):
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
            for name, path, what in (("tavorlin-bilder.exe", exe_path, "the program that was built"),
                                     ("LICENSE.txt", licence_path, "the project's licence"),
                                     ("README.txt", readme_path, "the user's read-me that was built")):
                with open(path, "rb") as f:
                    if archive.read(name) != f.read():
                        failures.append(f"{name} is not {what}")
    for failure in failures:
        print(f"{zip_path}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
