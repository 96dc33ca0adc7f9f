#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Validates the AppStream data as strictly as appstreamcli can: any issue fails, pedantic
# hints included, except the one about capital letters in the id (the reverse-DNS name
# of the desktop entry is written that way and cannot change without renaming it).
# Usage: metainfo_test.sh METAINFO_FILE
set -uo pipefail
file=$1

out=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1)
rc=$?
echo "$out"
[ $rc -eq 0 ] || { echo "appstreamcli validate failed (exit $rc)"; exit 1; }
issues=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v ' cid-contains-uppercase-letter ')
if [ -n "$issues" ]; then
    echo "issues:"
    echo "$issues"
    exit 1
fi
