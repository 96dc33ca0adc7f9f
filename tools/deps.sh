# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Sourced by tools/run.sh and tools/test.sh. The one list of Debian packages the project
# needs, one entry a line, written as in a package's Build-Depends; `apt-get satisfy`
# installs what is missing. Entries marked <!nocheck> are needed only by the tests and
# benchmarks, and tools/run.sh leaves them out.
DEPENDS=(
    # To build the program
    "cmake (>= 3.22)"
    make
    g++
    pkg-config
    "qt6-base-dev (>= 6.2)"
    libgl-dev
    # To run it: a font for its texts, the toolkit's German texts, its Wayland platform,
    # and a virtual display for machines without one
    fonts-dejavu-core
    qt6-translations-l10n
    qt6-wayland
    xvfb
    xauth
    # Tests, benchmarks and fuzzing
    "libgtest-dev <!nocheck>"
    "libbenchmark-dev <!nocheck>"
    "clang <!nocheck>"
    "libclang-rt-dev <!nocheck>"
    # Install, package and house-keeping checks: desktop entry and AppStream validators and
    # catalogue composer, the Windows resource compiler (its preprocessor is the host's
    # cpp), clang-format, the Debian package tools and lintian, the licence linter, a
    # headless Wayland compositor and X tools to look at the program's window
    "desktop-file-utils <!nocheck>"
    "appstream <!nocheck>"
    "appstream-compose <!nocheck>"
    "binutils-mingw-w64-x86-64 <!nocheck>"
    "cpp <!nocheck>"
    "clang-format <!nocheck>"
    "dpkg-dev <!nocheck>"
    "lintian <!nocheck>"
    "reuse <!nocheck>"
    "git <!nocheck>"
    "weston <!nocheck>"
    "x11-utils <!nocheck>"
    "file <!nocheck>"
    "python3 <!nocheck>"
    # The program on a virtual desktop with its own D-Bus message bus, read by a screen
    # reader's client
    "dbus <!nocheck>"
    "at-spi2-core <!nocheck>"
    "python3-pyatspi <!nocheck>"
    "imagemagick <!nocheck>"
    # The Windows build and its tests under Wine: the posix-threads cross compiler,
    # GoogleTest's source to build for it, the 64-bit Wine and its fonts
    "g++-mingw-w64-x86-64-posix <!nocheck>"
    "googletest <!nocheck>"
    "wine <!nocheck>"
    "wine64 <!nocheck>"
    "fonts-wine <!nocheck>"
    # The Windows installer, and msiextract to look into it
    "wixl <!nocheck>"
    "msitools <!nocheck>"
    # The page's tests: the three browser engines they drive (WebKitGTK through its
    # WebDriver, under xvfb); npm (below) installs the drivers (tests/web/package.json)
    "chromium <!nocheck>"
    "firefox-esr <!nocheck>"
    "webkit2gtk-driver <!nocheck>"
)

# The page in the browser (tools/web.sh, tools/run.sh --web): Debian's emscripten, which
# brings node and python3 along; the client that installs the closure compiler
# (tools/web/package.json) and the tests' drivers; zopfli, which packs the WebAssembly
# inside the script.
WEB_DEPENDS=(
    emscripten
    npm
    zopfli
)

# install_deps [nocheck|web]: installs the packages of DEPENDS and WEB_DEPENDS that are
# missing; with "nocheck", only those the program needs to build and run; with "web",
# only those that build the page.
install_deps() {
    local profile=() missing=() entry entries=("${DEPENDS[@]}" "${WEB_DEPENDS[@]}")
    [ "${1:-}" = nocheck ] && profile=(--build-profiles=nocheck) && entries=("${DEPENDS[@]}")
    [ "${1:-}" = web ] && entries=("${WEB_DEPENDS[@]}")
    # What installed packages provide counts too (another vendor's nodejs provides npm).
    local provided
    provided=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null | grep '^ii' \
        | sed 's/^ii *//; s/ *([^)]*)//g; s/,//g' | tr '\n' ' ') "
    for entry in "${entries[@]}"; do
        [ "${1:-}" = nocheck ] && [[ $entry == *"<!nocheck>"* ]] && continue
        dpkg-query -W -f='${Status}' "${entry%% *}" 2>/dev/null | grep -q 'install ok installed' \
            || [[ $provided == *" ${entry%% *} "* ]] || missing+=("${entry%% *}")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get satisfy -y -qq --no-install-recommends \
        "${profile[@]}" "${entries[@]}"
}
