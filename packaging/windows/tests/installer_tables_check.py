#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Checks what the installer says of itself before it runs: its summary in the product's
language, German (1031), with none of wixl's English default texts; the install folder
handed to the entry under installed programs once it is known and before the entry is
written; a Start-menu entry that names the program.

Usage: installer_tables_check.py MSIINFO MSI
"""
import subprocess
import sys

GERMAN = "1031"
# What wixl writes where the package names nothing of its own.
ENGLISH_DEFAULTS = ["This installer database contains", "Installer"]


def run(msiinfo, *args):
    return subprocess.run([msiinfo, *args], check=True, capture_output=True, text=True).stdout


def table(msiinfo, msi, name):
    """The rows of a table as lists of columns, without the three header lines."""
    return [line.split("\t") for line in run(msiinfo, "export", msi, name).splitlines()[3:]]


def main(msiinfo, msi):
    failures = []
    summary = dict(line.split(": ", 1) for line in run(msiinfo, "suminfo", msi).splitlines() if ": " in line)
    properties = {row[0]: row[1] for row in table(msiinfo, msi, "Property")}
    if properties.get("ProductLanguage") != GERMAN:
        failures.append(f"the product's language is {properties.get('ProductLanguage')}, not {GERMAN}")
    if summary.get("Template", "").split(";")[-1] != GERMAN:
        failures.append(f"the summary's language is not {GERMAN}: template {summary.get('Template')}")
    for name in ("Subject", "Comments", "Keywords"):
        text = summary.get(name, "")
        if not text or any(text.startswith(default) for default in ENGLISH_DEFAULTS):
            failures.append(f"the summary's {name} is wixl's English default or empty: {text!r}")

    sequence = {row[0]: int(row[2]) for row in table(msiinfo, msi, "InstallExecuteSequence")}
    setters = [row[0] for row in table(msiinfo, msi, "CustomAction")
               if row[2] == "ARPINSTALLLOCATION" and row[3] == "[INSTALLDIR]"]
    if len(setters) != 1 or setters[0] not in sequence:
        failures.append("no action in the install sequence sets ARPINSTALLLOCATION to [INSTALLDIR]")
    elif not sequence["CostFinalize"] < sequence[setters[0]] < sequence["RegisterProduct"]:
        failures.append(f"{setters[0]} runs at {sequence[setters[0]]}, not between CostFinalize "
                        f"({sequence['CostFinalize']}) and RegisterProduct ({sequence['RegisterProduct']})")

    files = {row[0]: row[2] for row in table(msiinfo, msi, "File")}
    for row in table(msiinfo, msi, "Shortcut"):
        target = row[4]
        if not target.startswith("[#") or files.get(target[2:-1]) != "tavorlin-bilder.exe":
            failures.append(f"the shortcut {row[0]} targets {target!r}, not [#...] of tavorlin-bilder.exe")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"{msi}: summary in {GERMAN} ({summary['Comments']}); ARPINSTALLLOCATION set at "
              f"{sequence[setters[0]]}; the Start-menu entry names the program")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
