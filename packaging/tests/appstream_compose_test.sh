#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Builds the catalogue a software centre reads from the installed files, the way a
# distribution does, and checks that it holds the program with its icons and that
# appstreamcli found nothing to complain about.
# Usage: appstream_compose_test.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1 work=$2 id=$3

rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/tree" cmake --install "$build" --prefix /usr >/dev/null

set +e
appstreamcli compose --no-net --no-color --print-report=full --origin=tavorlin \
    --result-root="$work/result" --hints-dir="$work/hints" "$work/tree" >"$work/compose.log" 2>&1
rc=$?
set -e
cat "$work/compose.log"
[ $rc -eq 0 ] || { echo "appstreamcli compose failed (exit $rc)"; exit 1; }

catalog=$(find "$work/result" -name '*.xml.gz' | head -n 1)
[ -n "$catalog" ] || { echo "compose wrote no catalogue"; exit 1; }
xml=$(gzip -dc "$catalog")
echo "$xml"

grep -q "<id>$id</id>" <<<"$xml" || { echo "the catalogue lacks $id"; exit 1; }
# Any hint counts (a software centre may drop or demote us for it), but for the capital
# letters of the id, which the desktop entry's reverse-DNS name has.
hints_file=$(find "$work/hints" -type f -name '*.hints.yaml' | head -n 1)
[ -n "$hints_file" ] || { echo "compose wrote no hints report"; exit 1; }
python3 - "$hints_file" <<'PY'
import re
import sys

text = open(sys.argv[1], encoding="utf-8").read()
documents = text.split("\n---\n")
severity = dict(re.findall(r"^- Tag: (\S+)\n  Severity: (\S+)", documents[0], re.M))
hints = re.findall(r"^ *- tag: (\S+)", documents[-1], re.M)
bad = [(tag, severity.get(tag, "unknown")) for tag in hints if tag != "asv-cid-contains-uppercase-letter"]
for tag, level in bad:
    print(f"compose hint: {tag} ({level})")
sys.exit(1 if bad else 0)
PY

# Software centres show the cached icons; every size must be there, drawn from our files.
for size in 64 128; do
    grep -qE "<icon type=\"cached\" width=\"$size\" height=\"$size\"" <<<"$xml" \
        || { echo "no cached $size x $size icon in the catalogue"; exit 1; }
    icon=$(find "$work/result" -path "*/${size}x${size}/*" -name '*.png' | head -n 1)
    [ -n "$icon" ] || { echo "no $size x $size icon file next to the catalogue"; exit 1; }
    file -b "$icon" | grep -q "PNG image data, $size x $size," || { echo "$icon: $(file -b "$icon")"; exit 1; }
done
echo "catalogue holds $id with its icons"
