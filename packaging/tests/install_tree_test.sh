#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch tree and validates what a desktop reads from it.
# Usage: install_tree_test.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1 tree=$2 id=$3

rm -rf "$tree"
DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null

status=0
for f in usr/bin/tavorlin-bilder \
         "usr/share/applications/$id.desktop" \
         "usr/share/icons/hicolor/64x64/apps/$id.png" \
         "usr/share/icons/hicolor/128x128/apps/$id.png" \
         "usr/share/icons/hicolor/256x256/apps/$id.png" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "usr/share/metainfo/$id.metainfo.xml" \
         usr/share/doc/tavorlin-bilder/copyright \
         usr/share/doc/tavorlin-bilder/changelog.gz \
         usr/share/man/man1/tavorlin-bilder.1.gz \
         usr/share/man/de/man1/tavorlin-bilder.1.gz; do
    if [ ! -f "$tree/$f" ]; then
        echo "missing after install: /$f"
        status=1
    fi
done
[ -x "$tree/usr/bin/tavorlin-bilder" ] || { echo "/usr/bin/tavorlin-bilder is not executable"; status=1; }
[ $status -eq 0 ] || exit 1

# Each hicolor directory promises its size; a theme lookup trusts that.
for size in 64 128 256; do
    kind=$(file -b "$tree/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    case $kind in
        "PNG image data, $size x $size,"*) ;;
        *) echo "${size}x${size} icon is not a $size x $size PNG: $kind"; exit 1 ;;
    esac
done
grep -q '<svg ' "$tree/usr/share/icons/hicolor/scalable/apps/$id.svg" || { echo "scalable icon is no SVG"; exit 1; }

# The licence travels with the program, in the machine-readable form.
copyright="$tree/usr/share/doc/tavorlin-bilder/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || { echo "copyright is not in the machine-readable format"; exit 1; }
grep -qx 'License: MIT' "$copyright" || { echo "copyright does not name MIT"; exit 1; }
grep -q 'Permission is hereby granted' "$copyright" || { echo "copyright lacks the licence text"; exit 1; }

# The desktop entry must start the installed program and name the installed icon.
desktop="$tree/usr/share/applications/$id.desktop"
grep -qx 'Exec=tavorlin-bilder' "$desktop" || { echo "Exec does not start tavorlin-bilder"; exit 1; }
grep -qx "Icon=$id" "$desktop" || { echo "Icon is not $id"; exit 1; }

# Checks the metainfo against the desktop entry and icon beside it.
appstreamcli validate-tree --no-net --strict "$tree"
