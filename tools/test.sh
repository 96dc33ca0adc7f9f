#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test: the suite
# in a release build and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, with a bounded fuzzing run over the picture core
# between them.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGING_TEST_PACKAGES[@]}"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Release build and tests"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

echo "== Windows build of the picture core, its tests under Wine"
bash tools/windows.sh test

echo "== Fuzzing the picture core for ${TAVORLIN_FUZZ_SECONDS:=60} s"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORLIN_FUZZ=ON \
    -DTAVORLIN_BUILD_APP=OFF -DTAVORLIN_BUILD_TESTS=OFF -DTAVORLIN_BUILD_BENCH=OFF
cmake --build build/fuzz -j"$jobs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/fuzz/fuzz/picture_fuzzer -max_total_time="$TAVORLIN_FUZZ_SECONDS" -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" fuzz/corpus

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORLIN_SANITIZE=ON -DTAVORLIN_BUILD_BENCH=OFF
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -LE not_sanitized
