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
# For the tests: fonts for the window's texts, clang with its fuzzing runtime.
TEST_PACKAGES=(fonts-dejavu-core clang libclang-rt-dev)
# To run the program: a font for its texts, and a virtual display for machines without one.
RUN_PACKAGES=(fonts-dejavu-core xvfb xauth)
