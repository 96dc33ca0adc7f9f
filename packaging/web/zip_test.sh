#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# usage: zip_test.sh ZIP WORK FOLDER EPOCH PYTHON MAKE_ZIP FILE...
# The page's zip holds exactly the page's files with a read-me that names each of them and
# the licence, and made again from copies of them with other times and modes, elsewhere,
# it has the same bytes.
set -euo pipefail
zip=$1 work=$2 folder=$3 epoch=$4 python=$5 make_zip=$6
shift 6
rm -rf "$work"
mkdir -p "$work/copies"
for file in "$@"; do
    cp "$file" "$work/copies/"
    touch -d '2001-02-03 04:05:06' "$work/copies/$(basename "$file")"
    chmod 600 "$work/copies/$(basename "$file")"
done
copies=()
for file in "$@"; do
    copies+=("$work/copies/$(basename "$file")")
done
(umask 077 && "$python" "$make_zip" "$work/again.zip" "$folder" "$epoch" "${copies[@]}")
if ! cmp "$zip" "$work/again.zip"; then
    echo "FAIL: the zip made again differs"
    exit 1
fi
listed=$("$python" -c 'import sys, zipfile; print(" ".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
expected=$(for file in "$@"; do printf '%s/%s ' "$folder" "$(basename "$file")"; done)
if [ "$listed " != "$expected" ]; then
    echo "FAIL: the zip holds $listed, not $expected"
    exit 1
fi
for needed in README.txt LICENSE.txt; do
    if [[ " $listed " != *" $folder/$needed "* ]]; then
        echo "FAIL: the zip has no $needed"
        exit 1
    fi
done
readme=$("$python" -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode("utf-8-sig"))' \
    "$zip" "$folder/README.txt")
# Each language's part names every file: a reader reads one of them.
german=${readme#*DEUTSCH}
german=${german%%ENGLISH*}
english=${readme#*ENGLISH}
for entry in $listed; do
    name=${entry#"$folder"/}
    [ "$name" = README.txt ] && continue
    for part in german english; do
        if [[ "${!part}" != *"$name"* ]]; then
            echo "FAIL: the read-me's $part part does not name $name"
            exit 1
        fi
    done
done
echo "the zip holds $listed, its read-me names them, and made again it has the same bytes"
