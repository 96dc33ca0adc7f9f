#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Checks the read-me and the licence a Windows user finds in the zip and in the
installer: each the same file in both, with CR LF line ends that every Notepad shows as
written. The read-me is plain text (UTF-8 with a byte order mark, no Markdown), German
first and then English, each naming the window's fields, group and button as the control
table has them (written as JSON by the command TABLE...) and the version it came with,
and telling what a Windows user must know; the licence is the project's, word for word.

Usage: documents_check.py VERSION MSIEXTRACT ZIP MSI LICENSE TABLE...
"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile

BOM = b"\xef\xbb\xbf"
# What a read-me in Markdown gives away.
MARKDOWN = [
    (re.compile(r"^#{1,6} ", re.M), "a '#' heading"),
    (re.compile(r"```"), "a code fence"),
    (re.compile(r"\]\("), "a link '](...)'"),
    (re.compile(r"!\["), "an image"),
    (re.compile(r"\*\*|__"), "bold text"),
    (re.compile(r"`[^`\r\n]+`"), "inline code"),
]
# What a Windows user must be told, in each half: the system it needs and where it is
# tested, the way past the warning about an unsigned program, what a text that is not a
# whole number does, and the only keys that step a field.
MUST_SAY = {
    "German": ["64-Bit-Windows", "unter Wine", "Trotzdem ausführen", "keine ganze Zahl", "↑ und ↓"],
    "English": ["64-bit Windows", "under Wine", "Run anyway", "not a whole number", "↑ and ↓"],
}
DOCUMENTS = ["README.txt", "LICENSE.txt"]
# The headings of the two halves, each a line of its own.
GERMAN, ENGLISH = "\r\nDEUTSCH\r\n", "\r\nENGLISH\r\n"


def line_end_problems(text):
    found = []
    bare_lf = len(re.findall(r"(?<!\r)\n", text))
    bare_cr = len(re.findall(r"\r(?!\n)", text))
    if bare_lf or bare_cr or "\r\n" not in text:
        found.append(f"line ends are not all CR LF ({bare_lf} bare LF, {bare_cr} bare CR)")
    if not text.endswith("\n"):
        found.append("last line has no line end")
    return found


def licence_problems(data, licence):
    found = line_end_problems(data.decode("utf-8", "replace"))
    if data.replace(b"\r\n", b"\n") != licence:
        found.append("is not the project's licence")
    return found


def named_controls(table):
    """What the read-me must name: each field by its label, the group and the button."""
    return ([field["accessible"]["name"] for field in table["fields"]] + [table["group"]["caption"],
                                                                          table["button"]["text"]])


def readme_problems(data, version, controls):
    found = []
    if not data.startswith(BOM):
        found.append("does not start with a UTF-8 byte order mark (older Notepads would read it as ANSI)")
    try:
        text = data[len(BOM):].decode("utf-8") if data.startswith(BOM) else data.decode("utf-8")
    except UnicodeDecodeError as e:
        return found + [f"is not UTF-8: {e}"]
    found += line_end_problems(text)
    for pattern, what in MARKDOWN:
        match = pattern.search(text)
        if match:
            line = text.count("\n", 0, match.start()) + 1
            found.append(f"has Markdown, {what}, in line {line}")
    if version not in text.splitlines()[0]:
        found.append(f"first line does not name version {version}")
    german, english = text.find(GERMAN), text.find(ENGLISH)
    if german < 0 or english < 0 or german > english:
        found.append("is not German first and then English (headings DEUTSCH, ENGLISH)")
    else:
        for half, part in (("German", text[german:english]), ("English", text[english:])):
            missing = [name for name in controls if name not in part]
            if missing:
                found.append(f"{half} part does not name {', '.join(missing)}")
            unsaid = [words for words in MUST_SAY[half] if words not in " ".join(part.split())]
            if unsaid:
                found.append(f"{half} part does not say {', '.join(unsaid)}")
    return found


def from_msi(msiextract, msi, into):
    subprocess.run([msiextract, "-C", into, msi], check=True, capture_output=True)
    found = {}
    for name in DOCUMENTS:
        paths = list(pathlib.Path(into).rglob(name))
        found[name] = paths[0].read_bytes() if len(paths) == 1 else None
    return found


def main(version, msiextract, zip_path, msi, licence_path, *table_command):
    controls = named_controls(json.loads(subprocess.run(list(table_command), check=True,
                                                        capture_output=True).stdout))
    with zipfile.ZipFile(zip_path) as archive:
        in_zip = {name: archive.read(name) if name in archive.namelist() else None for name in DOCUMENTS}
    with tempfile.TemporaryDirectory() as scratch:
        in_msi = from_msi(msiextract, msi, scratch)
    licence = pathlib.Path(licence_path).read_bytes()
    checks = {"README.txt": lambda data: readme_problems(data, version, controls),
              "LICENSE.txt": lambda data: licence_problems(data, licence)}

    failures = []
    for name in DOCUMENTS:
        for where, found in (("zip", in_zip), ("installer", in_msi)):
            if found[name] is None:
                failures.append(f"the {where} holds no {name}")
            else:
                failures += [f"the {where}'s {name} {p}" for p in checks[name](found[name])]
        if in_zip[name] is not None and in_msi[name] is not None and in_zip[name] != in_msi[name]:
            failures.append(f"the zip and the installer hold different {name} files")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"README.txt and LICENSE.txt in {zip_path} and {msi}: CR LF; the read-me plain text, "
              "German and English; the licence the project's")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 7:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
