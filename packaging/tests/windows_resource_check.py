#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""Checks the Windows resources of the program without a Windows machine.

  windows_resource_check.py manifest FILE.manifest
  windows_resource_check.py icon FILE.ico
  windows_resource_check.py res WINDRES FILE.rc OUT.res VERSION_HEADER_DIR VERSION

'res' compiles the resource script with the MinGW resource compiler and reads the
compiled resources back: the icon and the manifest must both be in it, unchanged, and
the version resource must carry VERSION (from tavorlin_version.h in VERSION_HEADER_DIR)
in its numbers and its texts.
What the icon and the manifest must say is checked by 'icon' and 'manifest'.
"""

import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
RT_ICON, RT_VERSION, RT_GROUP_ICON, RT_MANIFEST = 3, 16, 14, 24
# 40-byte header, 256 palette entries, 64 x 64 one-byte indices, 64 rows of 8 mask bytes.
DIB_64_8BIT_SIZE = 40 + 256 * 4 + 64 * 64 + 64 * 8


class Fault(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Fault(message)


def check_manifest(path):
    """Well-formed, and asks for common controls 6.0.0.0 and for nothing else."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        raise Fault(f"{path} is not well-formed XML: {e}")
    q = lambda name: f"{{{ASM_V1}}}{name}"
    check(root.tag == q("assembly"), f"root element is {root.tag}, not assembly in {ASM_V1}")
    check(root.get("manifestVersion") == "1.0", "assembly manifestVersion is not 1.0")

    # Every element must be on the one path to the dependency; anything else (trustInfo,
    # compatibility, windowsSettings, a second dependency) would ask Windows for more.
    allowed = {q("assembly"), q("dependency"), q("dependentAssembly"), q("assemblyIdentity")}
    extra = sorted({e.tag for e in root.iter()} - allowed)
    check(not extra, f"manifest asks for more than the common controls: {extra}")
    deps = list(root)
    check(len(deps) == 1 and deps[0].tag == q("dependency"),
          "assembly must hold exactly one dependency and nothing else")
    dependents = list(deps[0])
    check(len(dependents) == 1 and dependents[0].tag == q("dependentAssembly"),
          "dependency must hold exactly one dependentAssembly")
    ids = list(dependents[0])
    check(len(ids) == 1 and ids[0].tag == q("assemblyIdentity"),
          "dependentAssembly must hold exactly one assemblyIdentity")

    ident = ids[0].attrib
    expected = {
        "type": "win32",
        "name": "Microsoft.Windows.Common-Controls",
        "version": "6.0.0.0",
        "publicKeyToken": "6595b64144ccf1df",
        "language": "*",
    }
    for key, value in expected.items():
        check(ident.get(key, "").lower() == value.lower(),
              f"assemblyIdentity {key} is {ident.get(key)!r}, expected {value!r}")
    # The program is built for 64-bit Windows; a dependency on the x86 assembly there
    # makes the loader refuse to start it. '*' takes the one matching the executable.
    arch = ident.get("processorArchitecture")
    check(arch == "*", f"processorArchitecture is {arch!r}; '*' matches both 32- and 64-bit builds")
    unknown = sorted(set(ident) - set(expected) - {"processorArchitecture"})
    check(not unknown, f"assemblyIdentity has unexpected attributes: {unknown}")


def check_dib_64_8bit(data, where):
    """An icon image in DIB form: 64 x 64 (height doubled for the mask), 8 bits, 256 colours."""
    check(len(data) >= 40, f"{where}: image shorter than a bitmap header")
    (size, width, height, planes, bits, compression, _image_size, _xppm, _yppm, used,
     _important) = struct.unpack_from("<IiiHHIIiiII", data)
    check(size == 40, f"{where}: bitmap header size {size}, expected 40")
    check((width, height) == (64, 128), f"{where}: bitmap is {width} x {height}, expected 64 x 128 "
                                        "(64 x 64 image and its mask)")
    check(planes == 1, f"{where}: {planes} planes, expected 1")
    check(bits == 8, f"{where}: {bits} bits per pixel ({1 << bits} colours), expected 8 (256 colours)")
    check(compression == 0, f"{where}: compressed bitmap ({compression})")
    check(used in (0, 256), f"{where}: palette of {used} colours, expected 256")
    check(len(data) == DIB_64_8BIT_SIZE,
          f"{where}: {len(data)} bytes of image, expected {DIB_64_8BIT_SIZE} for 64 x 64 at 8 bits")


def parse_icon_dir(data, where, entry_size):
    """Reads a one-image icon directory (entry_size 16 in a file, 14 in a resource)."""
    check(len(data) >= 6 + entry_size, f"{where}: too short for an icon directory")
    reserved, kind, count = struct.unpack_from("<HHH", data)
    check(reserved == 0 and kind == 1, f"{where}: not an icon (reserved {reserved}, type {kind})")
    check(count == 1, f"{where}: {count} images, expected exactly one")
    fields = struct.unpack_from("<BBBBHHI", data, 6)
    image = struct.unpack_from("<I" if entry_size == 16 else "<H", data, 18)[0]
    return fields, image


def check_icon_entry(fields, where):
    width, height, colours, reserved, planes, bits, _size = fields
    check((width, height) == (64, 64), f"{where}: directory says {width or 256} x {height or 256}, "
                                       "expected 64 x 64")
    # 0 means 256 or more colours; an 8-bit image has exactly 256.
    check(colours == 0, f"{where}: directory says {colours} colours, expected 256 (0)")
    check(reserved == 0, f"{where}: reserved directory byte is {reserved}")
    check(bits == 8, f"{where}: directory says {bits} bits per pixel, expected 8")
    check(planes in (0, 1), f"{where}: directory says {planes} planes")


def check_icon(path):
    with open(path, "rb") as f:
        data = f.read()
    check(len(data) >= 22, f"{path}: too short for an icon")
    fields, offset = parse_icon_dir(data, path, 16)
    size = fields[-1]
    check(offset + size == len(data), f"{path}: image at {offset}+{size} does not end the file "
                                      f"({len(data)} bytes)")
    check_icon_entry(fields, path)
    check_dib_64_8bit(data[offset:offset + size], path)


def read_res(path):
    """Yields (type, name, data) of each resource in a compiled .res file."""
    with open(path, "rb") as f:
        data = f.read()

    def name_or_id(pos):
        if struct.unpack_from("<H", data, pos)[0] == 0xFFFF:
            return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
        end = pos
        while struct.unpack_from("<H", data, end)[0] != 0:
            end += 2
        return data[pos:end].decode("utf-16-le"), end + 2

    pos = 0
    while pos < len(data):
        data_size, header_size = struct.unpack_from("<II", data, pos)
        rtype, p = name_or_id(pos + 8)
        rname, p = name_or_id(p)
        start = pos + header_size
        yield rtype, rname, data[start:start + data_size]
        pos = (start + data_size + 3) & ~3


def read_version_node(data, pos=0):
    """One node of a VS_VERSIONINFO tree: (key, value bytes, is_text, children, end)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, pos)
    end = pos + length
    key_end = pos + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[pos + 6:key_end].decode("utf-16-le")
    value_pos = (key_end + 2 + 3) & ~3
    # A text value's length counts UTF-16 units, a binary one's bytes.
    value_size = value_length * 2 if is_text else value_length
    value = data[value_pos:value_pos + value_size]
    children = []
    child = (value_pos + value_size + 3) & ~3
    while child < end:
        node = read_version_node(data, child)
        children.append(node)
        child = (node[4] + 3) & ~3
    return key, value, is_text, children, end


def version_numbers(text):
    numbers = [int(n) for n in text.split(".")] + [0, 0, 0, 0]
    return numbers[:4]


def check_version(data, version):
    """The fixed numbers and the texts of the one string table name VERSION."""
    key, fixed, _, children, _ = read_version_node(data)
    check(key == "VS_VERSION_INFO", f"version resource starts with {key!r}")
    check(len(fixed) == 52, f"fixed version part of {len(fixed)} bytes, expected 52")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", fixed)
    check(signature == 0xFEEF04BD, f"fixed version part has signature {signature:#x}")
    expected = version_numbers(version)
    for what, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        numbers = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
        check(numbers == expected, f"{what} version numbers {numbers}, expected {expected}")
    tables = [c for c in children if c[0] == "StringFileInfo"]
    check(len(tables) == 1 and len(tables[0][3]) == 1, "expected one StringFileInfo with one table")
    texts = {k: v.decode("utf-16-le").rstrip("\0") for k, v, _, _, _ in tables[0][3][0][3]}
    print("version texts:", texts)
    for name in ("FileVersion", "ProductVersion"):
        check(texts.get(name) == version, f"{name} is {texts.get(name)!r}, expected {version!r}")
    for name in ("FileDescription", "ProductName", "CompanyName", "LegalCopyright",
                 "OriginalFilename", "InternalName"):
        check(texts.get(name), f"the version resource has no {name}")


def check_res(windres, rc, out, include_dir, version):
    # A full MinGW toolchain runs its own gcc as the preprocessor; the host's cpp does the
    # same job for a script this simple, so only the resource compiler has to be installed.
    command = [windres, "--preprocessor=cpp", "-I", include_dir, "-i", rc, "-O", "res", "-o", out]
    result = subprocess.run(command, capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    coff = os.path.splitext(out)[0] + ".o"
    command = [windres, "--preprocessor=cpp", "-I", include_dir, "-i", rc, "-O", "coff", "-o", coff]
    result = subprocess.run(command, capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    with open(coff, "rb") as f:
        machine = struct.unpack("<H", f.read(2))[0]
    check(machine == 0x8664, f"{coff}: COFF machine {machine:#x}, expected x86-64 (0x8664)")

    resources = [(t, n, d) for t, n, d in read_res(out) if not (t == 0 and n == 0)]
    by_type = {}
    for rtype, rname, payload in resources:
        by_type.setdefault(rtype, []).append((rname, payload))
    print("resources:", [(t, n, len(d)) for t, n, d in resources])

    manifests = by_type.get(RT_MANIFEST, [])
    check(len(manifests) == 1 and manifests[0][0] == 1,
          "expected one manifest resource with id 1 (the one Windows reads for an executable)")
    rc_dir = os.path.dirname(os.path.abspath(rc))
    with open(os.path.join(rc_dir, "tavorlin.manifest"), "rb") as f:
        check(manifests[0][1] == f.read(), "compiled manifest differs from tavorlin.manifest")

    groups = by_type.get(RT_GROUP_ICON, [])
    check(len(groups) == 1, f"expected one icon group, found {len(groups)}")
    group = groups[0][1]
    _, icon_id = parse_icon_dir(group, "icon group", 14)
    icons = dict(by_type.get(RT_ICON, []))
    check(len(icons) == 1 and icon_id in icons, "the icon group does not point at the one icon image")
    with open(os.path.join(rc_dir, "icon", "tavorlin.ico"), "rb") as f:
        ico = f.read()
    size, offset = struct.unpack_from("<II", ico, 14)
    check(icons[icon_id] == ico[offset:offset + size], "compiled icon differs from tavorlin.ico")

    versions = by_type.get(RT_VERSION, [])
    check(len(versions) == 1 and versions[0][0] == 1, "expected one version resource with id 1")
    check_version(versions[0][1], version)


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "manifest":
            check_manifest(argv[2])
        elif len(argv) == 3 and argv[1] == "icon":
            check_icon(argv[2])
        elif len(argv) == 7 and argv[1] == "res":
            check_res(*argv[2:])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Fault as e:
        print(f"FAULT: {e}", file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
