#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test: the suite
# in a release build (the Debian package built, checked, installed and
# removed again included), the Windows build under Wine, the page in Chromium, Firefox
# ESR and WebKitGTK, a bounded fuzzing run over the picture core, and the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
# A skipped test fails the run: here every tool is installed, so a skip means a
# check that did not happen.
# As a user other than root it installs what is missing with sudo, and leaves out the
# one test that installs the Debian package system-wide; its last lines say how to run
# that one.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
. tools/run_ctest.sh

install_deps

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Installing the package on this machine needs root: as another user the test is not
# configured at all, rather than configured and skipped.
deb_install=ON
[ "$(id -u)" -eq 0 ] || deb_install=OFF

echo "== Release build and tests"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTAVORLIN_BUILD_BENCH=ON \
    -DTAVORLIN_TEST_DEB_INSTALL=$deb_install
cmake --build build/release -j"$jobs"
run_ctest "$work/release.log" --test-dir build/release --output-on-failure -j"$jobs"
cp build/release/packaging/deb/out/tavorlin-bilder_*.deb build/
echo "The package: $(ls build/tavorlin-bilder_*.deb)"

echo "== Windows build: the picture core, the native window and the program, tested under Wine"
bash tools/windows.sh test

echo "== The page: built with emscripten, tested in Chromium, Firefox ESR and WebKitGTK"
bash tools/web.sh test
echo "The page's zip: $(ls build/web/packaging/web/tavorlin-bilder-web-*.zip)"

echo "== Fuzzing the picture core for ${TAVORLIN_FUZZ_SECONDS:=60} s"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORLIN_FUZZ=ON \
    -DTAVORLIN_BUILD_APP=OFF -DBUILD_TESTING=OFF -DTAVORLIN_BUILD_BENCH=OFF
cmake --build build/fuzz -j"$jobs"
mkdir "$work/corpus"
build/fuzz/fuzz/picture_fuzzer -max_total_time="$TAVORLIN_FUZZ_SECONDS" -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" fuzz/corpus

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORLIN_SANITIZE=ON -DBUILD_TESTING=ON \
    -DTAVORLIN_BUILD_BENCH=OFF
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
    run_ctest "$work/sanitize.log" --test-dir build/sanitize --output-on-failure -j"$jobs" -LE not_sanitized

if [ "$deb_install" = OFF ]; then
    echo "== Every test ran, but for one that runs only as root"
    echo "deb_package_installs installs the Debian package on this machine, starts it and removes it"
    echo "again; as $(id -un) it was not configured. To run it on the package this run built:"
    cat <<'HOW'
  sudo bash packaging/tests/deb_package_test.sh build/release/packaging/deb/out "$(mktemp -d)" \
      de.tavorlinbilder.TavorlinBilder packaging/tests/desktop_identity_test.sh
HOW
fi
