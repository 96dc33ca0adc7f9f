#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# The page in the browser: the window built to WebAssembly with Debian's emscripten
# (cmake/emscripten.cmake) into build/web.
#
#   bash tools/web.sh build    installs what is missing, builds the page and its zip
#   bash tools/web.sh test     build, then the page's tests in Chromium, Firefox ESR and WebKitGTK
#                              (ctest; options pass on: `-R firefox` runs one engine alone)
#   bash tools/web.sh serve    build, then serves the page on 127.0.0.1 and prints the address
#   bash tools/web.sh bench    build, then the page's speed and memory against the native build, and
#                              the time to the first picture in each engine
#
# The page's files end up in build/web/app/web/site, the zip in build/web/packaging/web.

TAVORLIN_WEB_BUILD=${TAVORLIN_WEB_BUILD:-build/web}

web_configure() {
    cmake -S . -B "$TAVORLIN_WEB_BUILD" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/emscripten.cmake" \
        -DCMAKE_BUILD_TYPE=Release "$@"
}

web_build() {
    cmake --build "$TAVORLIN_WEB_BUILD" -j"$(nproc)" "$@"
}

# The closure compiler that makes the script small, exactly as tools/web/package-lock.json
# has it: a native program on x86-64 Linux, elsewhere its Java edition.
web_build_packages() {
    npm ci --prefix tools/web --no-audit --no-fund --loglevel=error
}

# The tests' drivers and axe-core, exactly as tests/web/package-lock.json has them; the
# drivers use Debian's browsers and download none of their own.
web_test_packages() {
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
}

web_main() {
    set -euo pipefail
    cd "$(dirname "${BASH_SOURCE[0]}")/.."
    . tools/deps.sh
    . tools/run_ctest.sh

    local command=${1:-build}
    shift || true
    case "$command" in
    build)
        install_deps web
        web_build_packages
        web_configure
        web_build
        ;;
    test)
        install_deps
        web_build_packages
        web_configure -DBUILD_TESTING=ON
        web_build
        web_test_packages
        run_ctest "$TAVORLIN_WEB_BUILD/ctest.log" --test-dir "$TAVORLIN_WEB_BUILD" --output-on-failure "$@"
        ;;
    serve)
        install_deps web
        web_build_packages
        web_configure
        web_build --target tavorlin-bilder-web web_zip
        local port=${TAVORLIN_WEB_PORT:-8019}
        echo "Tavorlin-Bilder in the browser: http://127.0.0.1:$port/ (Ctrl+C ends it)"
        echo "The same files as a zip: $(ls "$TAVORLIN_WEB_BUILD"/packaging/web/tavorlin-bilder-web-*.zip)"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$TAVORLIN_WEB_BUILD/app/web/site"
        ;;
    bench)
        install_deps
        web_build_packages
        web_configure -DBUILD_TESTING=ON -DTAVORLIN_BUILD_BENCH=ON
        web_build
        web_test_packages
        cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTAVORLIN_BUILD_BENCH=ON -DBUILD_TESTING=OFF
        cmake --build build/bench -j"$(nproc)" --target picture_bench window_bench
        node bench/web/page_bench.mjs "$TAVORLIN_WEB_BUILD" build/bench "$@"
        ;;
    *)
        echo "usage: $0 build | test [ctest options] | serve | bench" >&2
        return 2
        ;;
    esac
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    web_main "$@"
fi
