#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Checks that every tracked C++ file follows .clang-format.
# Usage (from the source root): clang_format_test.sh CLANG_FORMAT
set -uo pipefail
clang_format=${1:-clang-format}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    # A source tree without git, e.g. unpacked from an archive.
    mapfile -t files < <(find app bench fuzz picture tests -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found"; exit 1; }

bad=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "not formatted as .clang-format says (${#bad[@]} of ${#files[@]} files):"
    for f in "${bad[@]}"; do
        echo "== $f"
        "$clang_format" "$f" | diff -u "$f" - | head -40
    done
    echo "fix with: clang-format -i ${bad[*]}"
    exit 1
fi
echo "all ${#files[@]} C++ files formatted"
