#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Checks the built package with lintian at its strictest: every tag counts, experimental
# and pedantic ones included; only tags overridden inside the package (with a reason)
# are let through, and they are listed.
# Usage: lintian_test.sh DEB_DIR
set -uo pipefail
debs=("$1"/tavorlin-bilder_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package in $1"; exit 1; }
deb=${debs[0]}

out=$(lintian --allow-root -E -I --pedantic --show-overrides --tag-display-limit 0 "$deb" 2>&1)
rc=$?
echo "$out"
tags=$(grep -E '^[EWIPXC]: ' <<<"$out")
if [ -n "$tags" ]; then
    echo "lintian tags on $(basename "$deb"):"
    echo "$tags"
    exit 1
fi
# Exit 2 without a tag is lintian itself failing.
[ $rc -eq 0 ] || { echo "lintian failed (exit $rc)"; exit 1; }
grep -E '^O: ' <<<"$out" || true
echo "lintian: no tags on $(basename "$deb")"
