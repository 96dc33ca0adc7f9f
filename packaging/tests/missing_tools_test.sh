#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Configures the sources as a machine without GoogleTest, Qt Test and python3 would (CMake
# is told not to find them) and checks that nothing of the suite vanishes silently:
# configure gets through, every test of the full build is either there again or named by
# a test that stands in for it, and every stand-in reports itself skipped, so the test
# command fails on it.
# Usage: missing_tools_test.sh SOURCE_DIR SCRATCH_DIR FULL_BUILD_DIR [CMAKE_ARGS...]
set -uo pipefail
source_dir=$1 scratch=$2 full=$3
shift 3

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cmake -S "$source_dir" -B "$scratch/build" -DBUILD_TESTING=ON -DTAVORLIN_BUILD_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON "$@" >"$scratch/configure.log" 2>&1; then
    echo "FAIL: configure stopped without GoogleTest, Qt Test and python3:"
    cat "$scratch/configure.log"
    exit 1
fi
ctest --test-dir "$full" --show-only=json-v1 >"$scratch/full.json" || exit 1
ctest --test-dir "$scratch/build" --show-only=json-v1 >"$scratch/thin.json" || exit 1

# The stand-ins: tests whose command only says SKIP.
stand_ins=$(python3 - "$scratch/full.json" "$scratch/thin.json" <<'PY'
import json
import sys

full = {t["name"] for t in json.load(open(sys.argv[1]))["tests"]}
thin = json.load(open(sys.argv[2]))["tests"]
names = {t["name"] for t in thin}
reasons = {t["name"]: " ".join(t.get("command", [])) for t in thin
           if "SKIP:" in " ".join(t.get("command", []))}
vanished = sorted(n for n in full - names if not any(n in r for r in reasons.values()))
for name in vanished:
    print(f"FAIL: {name} is neither configured nor named by a skipped test", file=sys.stderr)
for name, reason in sorted(reasons.items()):
    print(f"stand-in {name}: {reason.split('SKIP: ', 1)[1].split(chr(39))[0]}", file=sys.stderr)
print("|".join(sorted(reasons)))
sys.exit(1 if vanished else 0)
PY
) || exit 1
[ -n "$stand_ins" ] || { echo "FAIL: without GoogleTest, Qt Test and python3 no test reports itself skipped"; exit 1; }
ctest --test-dir "$scratch/build" -R "^($stand_ins)\$" >"$scratch/stand-ins.log" 2>&1
count=$(tr '|' '\n' <<<"$stand_ins" | grep -c .)
skipped=$(grep -c '\*\*\*Skipped' "$scratch/stand-ins.log")
if [ "$skipped" -ne "$count" ]; then
    echo "FAIL: $skipped of the $count stand-ins report themselves skipped:"
    cat "$scratch/stand-ins.log"
    exit 1
fi
echo "without GoogleTest, Qt Test and python3: $count tests report themselves skipped, none vanished"
