#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Builds the Debian package the way a distribution would: only the program, with the
# distribution's hardening flags, with every time stamp taken from the commit, so two
# builds of one commit give the same bytes wherever they are built.
# Usage: build_deb.sh SOURCE_DIR WORK_DIR OUT_DIR [CMAKE_ARGS...]
# Leaves OUT_DIR/tavorlin-bilder_<version>_<arch>.deb.
set -euo pipefail
src=$(cd "$1" && pwd)
mkdir -p "$2" "$3"
work=$(cd "$2" && pwd)
out=$(cd "$3" && pwd)
shift 3

for tool in cmake cpack dpkg-buildflags dpkg-shlibdeps gzip tar; do
    command -v "$tool" >/dev/null || { echo "SKIP: missing tool: $tool"; exit 77; }
done

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct 2>/dev/null) \
        || { echo "no git history in $src: set SOURCE_DATE_EPOCH"; exit 1; }
fi
export SOURCE_DATE_EPOCH
# File modes in the package, and of the archive members, must not follow the caller's umask.
umask 022

# The sources are copied next to the build folder, so the relative paths the build
# writes down (the moc files include the headers by them) are the same in every build.
rm -rf "$work/src" "$work/build"
mkdir -p "$work/src"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # The project's files as they are in the work tree, uncommitted edits included.
    (cd "$src" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$work/src"
else
    (cd "$src" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$work/src"
fi

# Debian's own flags, with BIND_NOW on top of its default hardening. Its own prefix map
# names the folder this script runs in; ours covers sources and build together.
eval "$(DEB_BUILD_MAINT_OPTIONS='hardening=+all reproducible=-fixfilepath' dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS -ffile-prefix-map=$work=."
export LDFLAGS

cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTAVORLIN_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr "$@" >"$work/configure.log" \
    || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
rm -f "$out"/*.deb
(cd "$work/build" && cpack -G DEB -B "$out") >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
