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
         "usr/share/metainfo/$id.metainfo.xml"; do
    if [ ! -f "$tree/$f" ]; then
        echo "missing after install: /$f"
        status=1
    fi
done
[ -x "$tree/usr/bin/tavorlin-bilder" ] || { echo "/usr/bin/tavorlin-bilder is not executable"; status=1; }
[ $status -eq 0 ] || exit 1

# The hicolor directory promises a 64 x 64 image; a theme lookup trusts that.
size=$(file -b "$tree/usr/share/icons/hicolor/64x64/apps/$id.png")
case $size in
    "PNG image data, 64 x 64,"*) ;;
    *) echo "icon is not a 64 x 64 PNG: $size"; exit 1 ;;
esac

# The desktop entry must start the installed program and name the installed icon.
desktop="$tree/usr/share/applications/$id.desktop"
grep -qx 'Exec=tavorlin-bilder' "$desktop" || { echo "Exec does not start tavorlin-bilder"; exit 1; }
grep -qx "Icon=$id" "$desktop" || { echo "Icon is not $id"; exit 1; }

# Checks the metainfo against the desktop entry and icon beside it.
appstreamcli validate-tree --no-net --strict "$tree"
