#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs the built Debian package on this machine, starts the installed program on the
# offscreen platform, on a virtual X server and on a headless Wayland compositor, ends it,
# and removes the package again.
# Usage: deb_package_test.sh DEB_DIR SCRATCH_DIR APP_ID DESKTOP_IDENTITY_TEST
set -euo pipefail
debdir=$1 work=$2 id=$3 identity=$4
# Given by hand the paths may be relative; apt-get takes a file only by a path with a
# slash, and the test changes its directory.
debdir=$(realpath "$debdir") work=$(realpath -m "$work") identity=$(realpath "$identity")
pkg=tavorlin-bilder

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root; this test runs as root in CI"
    exit 77
fi
for tool in dpkg-deb apt-get; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done

installed() { dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; }

# A run that was cut short may have left the package behind.
if installed; then
    echo "removing $pkg left installed by an earlier run"
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$pkg"
fi

app_pid=
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if installed; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$pkg" >/dev/null || true
    fi
    # Its logs are shown above; run with sudo, it leaves no root's files behind.
    cd /
    rm -rf "$work"
}
trap cleanup EXIT

rm -rf "$work"
mkdir -p "$work"
debs=("$debdir"/"$pkg"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb in $debdir"; ls "$debdir"; exit 1; }
deb=${debs[0]}
echo "package: $deb"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

# Without the toolkit's Wayland platform the program cannot start on a Wayland-only desktop.
grep -q 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "Recommends lacks qt6-wayland"; exit 1; }

# The dependencies come from dpkg-shlibdeps; without it the package would install on a
# machine that cannot run it.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    if ! grep -qxF "$lib" <<<"$names"; then
        echo "Depends lacks $lib: $depends"
        exit 1
    fi
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"
installed || { echo "$pkg is not installed after apt-get install"; exit 1; }

status=0
for f in /usr/bin/tavorlin-bilder \
         "/usr/share/applications/$id.desktop" \
         "/usr/share/icons/hicolor/64x64/apps/$id.png" \
         "/usr/share/metainfo/$id.metainfo.xml" \
         /usr/share/doc/$pkg/copyright \
         /usr/share/doc/$pkg/changelog.gz \
         /usr/share/man/man1/$pkg.1.gz; do
    if [ ! -f "$f" ]; then
        echo "missing after install: $f"
        status=1
    elif ! dpkg -S "$f" 2>/dev/null | grep -q "^$pkg:"; then
        echo "$f is not owned by $pkg"
        status=1
    fi
done
[ $status -eq 0 ] || exit 1

if ldd /usr/bin/tavorlin-bilder | grep 'not found'; then
    echo "the installed program lacks libraries"
    exit 1
fi

# Start it the way the menu does: the desktop entry's Exec, looked up on a plain PATH.
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
program=$(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin command -v "${exec_line%% *}")
[ "$program" = /usr/bin/tavorlin-bilder ] || { echo "Exec resolves to '$program', not the installed program"; exit 1; }

cd "$work"
env -i HOME="$work" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$program" >"$work/run.log" 2>&1 &
app_pid=$!
sleep 4
if ! kill -0 "$app_pid" 2>/dev/null; then
    rc=0
    wait "$app_pid" || rc=$?
    app_pid=
    echo "the installed program ended on its own (exit $rc):"
    cat "$work/run.log"
    exit 1
fi
[ "$(readlink "/proc/$app_pid/exe")" = /usr/bin/tavorlin-bilder ] || { echo "running process is not /usr/bin/tavorlin-bilder"; exit 1; }
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "the installed program stayed up; output:"
cat "$work/run.log"

# On a real display, as the desktop starts it: the window must name its desktop entry.
for mode in x11 wayland; do
    bash "$identity" "$mode" "$program" "/usr/share/applications/$id.desktop"
done

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$pkg" >/dev/null
if installed || [ -e /usr/bin/tavorlin-bilder ]; then
    echo "$pkg is still there after removal"
    exit 1
fi
echo "installed, started and removed $pkg"
