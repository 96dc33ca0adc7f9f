# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Sourced by the other scripts: installs the Debian packages that are missing.
install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev)
# For the tests: fonts for the window's texts, the toolkit's German texts, clang with its
# fuzzing runtime.
TEST_PACKAGES=(fonts-dejavu-core qt6-translations-l10n clang libclang-rt-dev)
TEST_PACKAGES+=(xvfb dbus at-spi2-core python3-pyatspi imagemagick) # the program on a virtual desktop, read by a screen reader's client
# To run the program: a font for its texts, the toolkit's German texts, and a virtual
# display for machines without one.
RUN_PACKAGES=(fonts-dejavu-core qt6-translations-l10n xvfb xauth)
# For the install, package and house-keeping tests: desktop entry and AppStream validators,
# the Windows resource compiler (its preprocessor is the host's cpp), clang-format, and
# dpkg-shlibdeps for the Debian package's dependencies.
PACKAGING_TEST_PACKAGES=(desktop-file-utils appstream binutils-mingw-w64-x86-64 cpp clang-format dpkg-dev
                         file python3)
# The Windows build and its tests under Wine: the posix-threads cross compiler, GoogleTest's
# source to build for it, the 64-bit Wine and its fonts.
WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine)
