#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# The Windows build (mingw-w64, cmake/mingw-w64-x86_64.cmake) and its programs
# under Wine, in a private prefix made for the run and removed with it.
#
#   bash tools/windows.sh build    installs what is missing of tools/deps.sh, cross-builds into build/windows
#   bash tools/windows.sh test     build, then every test of that build under Wine (ctest)
#   bash tools/windows.sh bench    build, then the picture benchmark under Wine
#
# Sourced, it only defines the functions, for other scripts that build or run
# for Windows: windows_configure, windows_build, wine_prefix_start, wine_prefix_stop.
# Extra cmake options for the configure step go in TAVORLIN_WINDOWS_CMAKE_ARGS.

TAVORLIN_WINDOWS_BUILD=${TAVORLIN_WINDOWS_BUILD:-build/windows}

# Further arguments go to cmake.
# shellcheck disable=SC2120
windows_configure() {
    # shellcheck disable=SC2086
    cmake -S . -B "$TAVORLIN_WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release ${TAVORLIN_WINDOWS_CMAKE_ARGS:-} "$@"
}

windows_build() {
    cmake --build "$TAVORLIN_WINDOWS_BUILD" -j"$(nproc)" "$@"
}

# Makes a fresh Wine prefix in the build folder and exports what every later
# Wine call of the run needs. Crashes end the program instead of waiting for a
# click on a dialog; Wine's own fonts are installed, so captions and symbols
# draw as text; 96 dpi, so pixel-placed controls keep their places. Windows
# open on Wine's virtual desktop of 1280 x 800, which gives them frames,
# activation and focus without a window manager on the X server.
wine_prefix_start() {
    WINEPREFIX="$(realpath -m "$TAVORLIN_WINDOWS_BUILD")/wineprefix"
    export WINEPREFIX
    export WINEDEBUG=-all
    # No offer to install .NET or a browser engine while the prefix is made.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    local log="$TAVORLIN_WINDOWS_BUILD/wineprefix.log"
    # Wine notes its own progress here; without the 32-bit part it reports
    # that the 32-bit rundll32 is missing, which 64-bit programs do not need.
    wineboot -i >"$log" 2>&1
    wineserver -w
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    local settings="$WINEPREFIX/tavorlin.reg"
    cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]
"LogPixels"=dword:00000060

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x800"
REG
    wine regedit /S "$(winepath -w "$settings" 2>>"$log")" >>"$log" 2>&1
    wineserver -w
    # A prefix that would wait for a click on a crash is worse than none.
    if ! wine reg query 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog 2>>"$log" | tr -d '\r' \
        | grep -q 'REG_DWORD.*0x0$'; then
        echo "The Wine prefix $WINEPREFIX did not take its settings; see $log" >&2
        return 1
    fi
    # Nothing of the prefix runs on when the tests start.
    wineserver -w
}

# Ends the wineserver of this run's prefix, and with it every program still
# running in it, then removes the prefix: about 700 MB, nearly all of it Wine's
# own DLLs copied in. Other prefixes are left alone.
wine_prefix_stop() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
}

windows_main() {
    set -euo pipefail
    cd "$(dirname "${BASH_SOURCE[0]}")/.."
    . tools/deps.sh
    install_deps

    local command=${1:-test}
    shift || true
    # shellcheck disable=SC2119
    case "$command" in
    build)
        windows_configure
        windows_build
        ;;
    test)
        windows_configure
        windows_build
        wine_prefix_start
        trap wine_prefix_stop EXIT
        local log="$TAVORLIN_WINDOWS_BUILD/ctest.log"
        ctest --test-dir "$TAVORLIN_WINDOWS_BUILD" --output-on-failure "$@" 2>&1 | tee "$log"
        [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
        if grep -E '\*\*\*Skipped|Not Run' "$log"; then
            echo "Some Windows tests were skipped (see above): here every test must run."
            return 1
        fi
        ;;
    bench)
        windows_configure -DTAVORLIN_BUILD_BENCH=ON
        windows_build --target picture_bench
        wine_prefix_start
        trap wine_prefix_stop EXIT
        wine "$TAVORLIN_WINDOWS_BUILD/bench/picture_bench.exe" "$@" | tr -d '\r'
        ;;
    *)
        echo "usage: $0 build | test [ctest options] | bench [benchmark options]" >&2
        return 2
        ;;
    esac
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    windows_main "$@"
fi
