#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Checks the Windows program as it is shipped: a 64-bit GUI executable under
1 MB, stripped, that needs no DLL beyond Windows' own.

Usage: exe_check.py OBJDUMP EXE
"""
import os
import re
import subprocess
import sys

# What every Windows since 7 has in its system folder.
SYSTEM_DLLS = {"comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll", "uxtheme.dll"}
LIMIT = 1024 * 1024


def main(objdump, exe):
    failures = []
    size = os.path.getsize(exe)
    if size >= LIMIT:
        failures.append(f"{size} bytes, not under 1 MB")

    headers = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
    if not dlls:
        failures.append("no imported DLLs found: not a PE file objdump can read?")
    foreign = sorted(dlls - SYSTEM_DLLS)
    if foreign:
        failures.append("needs DLLs that Windows does not bring: " + ", ".join(foreign))
    if not re.search(r"^Subsystem\s+00000002\b", headers, re.M):
        failures.append("not a GUI executable (subsystem 2)")
    if not re.search(r"^Magic\s+020b\b", headers, re.M):
        failures.append("not a 64-bit (PE32+) executable")

    symbols = subprocess.run([objdump, "-t", exe], capture_output=True, text=True).stdout
    if re.search(r"^\[\s*\d+\]", symbols, re.M):
        failures.append("not stripped: it carries a symbol table")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{exe}: {size} bytes, imports {', '.join(sorted(dlls))}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
