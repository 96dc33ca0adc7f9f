#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Validates the AppStream data as strictly as appstreamcli can: any issue fails, pedantic
# hints included, except the one about capital letters in the id (the reverse-DNS name
# of the desktop entry is written that way and cannot change without renaming it).
# Then checks what software centres show and filter by, and that the newest release is
# the project's version.
# Usage: metainfo_test.sh METAINFO_FILE PROJECT_VERSION
set -uo pipefail
file=$1 version=$2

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

status=0
need() {
    grep -qE "$1" "$file" || { echo "missing: $2"; status=1; }
}
need '<project_license>MIT</project_license>' "project_license MIT"
need '<developer_name>[^<]+</developer_name>' "the developer's name"
need '<control>keyboard</control>' "keyboard support"
need '<control>pointing</control>' "pointing device support"
need '<display_length compare="ge" side="shortest">[0-9]+</display_length>' "the display size the window needs"
need '<lang[^>]*>de</lang>' "the language German"
need 'interface is in German' "a description that says the interface is German"
newest=$(grep -oE '<release version="[^"]+"' "$file" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || { echo "newest release is '$newest', the project's version is $version"; status=1; }
exit $status
