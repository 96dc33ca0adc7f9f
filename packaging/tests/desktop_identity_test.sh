#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Starts the program on a display of its own and checks that its window names the
# desktop entry, so docks and task switchers show the entry's icon and name:
#   wayland  weston's headless backend; the toplevel's app id is the entry's name
#   x11      a virtual X server; the window class is the entry's StartupWMClass
# Ends the program and the display server, also when the check fails.
# Usage: desktop_identity_test.sh wayland|x11 PROGRAM DESKTOP_FILE
set -euo pipefail
mode=$1 program=$2 desktop=$3
entry=$(basename "$desktop" .desktop)

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 30 s for a command to succeed; a bound on a hang, not a speed check.
wait_for() {
    local i
    for ((i = 0; i < 300; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

show_logs() {
    local f
    for f in "$work"/*.log; do
        echo "== $f"
        tail -n 40 "$f"
    done
}

program_alive() {
    kill -0 "${pids[-1]}" 2>/dev/null || { echo "the program ended early"; show_logs; exit 1; }
}

case $mode in
wayland)
    # A private runtime folder and socket name, so nothing of the desktop it runs on is touched.
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    socket=tavorlin-test
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_for test -S "$XDG_RUNTIME_DIR/$socket" || { echo "weston did not open its socket"; show_logs; exit 1; }

    env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$program" >"$work/program.log" 2>&1 &
    pids+=($!)
    # Shown: a toplevel with an app id, and a buffer attached to a surface after it.
    shown() {
        program_alive
        grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$work/program.log" &&
            sed -n '/xdg_toplevel@[0-9]*\.set_app_id(/,$p' "$work/program.log" |
            grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'
    }
    wait_for shown || { echo "no surface was shown"; show_logs; exit 1; }
    app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/program.log" | tail -n 1)
    echo "app id: $app_id"
    if [ "$app_id" != "$entry" ]; then
        echo "the app id is '$app_id', the desktop entry is '$entry.desktop'"
        exit 1
    fi
    ;;
x11)
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    display=
    read -r -t 30 -u "$fd" display || true
    [ -n "$display" ] || { echo "Xvfb did not start"; show_logs; exit 1; }
    export DISPLAY=:$display

    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    pids+=($!)
    window=
    mapped() {
        program_alive
        # The top-level window is the one with a class; the toolkit keeps unmapped helpers.
        window=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Tavorlin-Bilder": ("[^"]*" "[^"]*").*/\1/p' | head -n 1)
        [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'
    }
    wait_for mapped || { echo "no window was mapped"; show_logs; exit 1; }
    # WM_CLASS = "instance", "class"; a dock matches StartupWMClass against either.
    wm_class=$(xprop -id "$window" WM_CLASS)
    echo "$wm_class"
    wm=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [ -n "$wm" ] || { echo "$desktop has no StartupWMClass"; exit 1; }
    if ! grep -qF "\"$wm\"" <<<"$wm_class"; then
        echo "the window class does not match StartupWMClass=$wm"
        exit 1
    fi
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac
echo "the window names $entry.desktop"
