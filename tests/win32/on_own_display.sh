#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# on_own_display.sh COMMAND...: runs the command on an X server of its own
# (Xvfb, 1280 x 800) and ends the server afterwards, also when the command
# fails. Wine's programs in the prefix are given time to close their desktop
# first. Exits 77 when Xvfb is missing.
set -u
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (Debian: xvfb)"
    exit 77
fi
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    # The virtual desktop ends with the last window of the prefix.
    if command -v wineserver >/dev/null && [ -n "${WINEPREFIX:-}" ]; then
        timeout 20 wineserver -w 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
# Wine's desktop takes the display of the first program that needs it while
# the prefix's server runs: let programs started without one end first.
if command -v wineserver >/dev/null && [ -n "${WINEPREFIX:-}" ]; then
    timeout 30 wineserver -w 2>/dev/null || true
fi
"$@"
