#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Builds the package a second time, with its sources and build folder at another path,
# and requires the very same bytes as the first build.
# Usage: reproducible_test.sh SOURCE_DIR FIRST_DEB_DIR SCRATCH_DIR [CMAKE_ARGS...]
set -euo pipefail
src=$1 first=$2 work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

firsts=("$first"/tavorlin-bilder_*.deb)
[ -f "${firsts[0]}" ] || { echo "no first package in $first"; exit 1; }

# Both builds take their time stamps from the same commit.
SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# Another folder for sources and build, and another umask: neither may show in the package.
rm -rf "$work"
mkdir -p "$work/somewhere/else"
(umask 002 && bash "$here/../build_deb.sh" "$src" "$work/somewhere/else" "$work/out" "$@")

second=("$work/out"/tavorlin-bilder_*.deb)
if cmp "${firsts[0]}" "${second[0]}"; then
    echo "both builds gave $(sha256sum <"${second[0]}" | cut -d' ' -f1)"
    exit 0
fi
echo "the two builds differ"
if command -v diffoscope >/dev/null; then
    diffoscope "${firsts[0]}" "${second[0]}" | head -n 80 || true
else
    # Without diffoscope: which members and which files differ.
    for n in 1 2; do
        mkdir -p "$work/cmp$n/data"
        deb=$([ $n = 1 ] && echo "${firsts[0]}" || echo "${second[0]}")
        (cd "$work/cmp$n" && ar x "$deb" && ar tv "$deb" && tar -xf data.tar.* -C data)
    done
    diff -rq "$work/cmp1" "$work/cmp2" || true
fi
exit 1
