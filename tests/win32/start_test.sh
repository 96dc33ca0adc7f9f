#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# start_test.sh EXE SCREENSHOT: starts the real program under Wine on the X
# server in DISPLAY (on_own_display.sh gives one), waits for its window, takes a
# screenshot of the desktop and checks it: the window at its first place, a
# picture of many colours with black outlines in the paint box, the panel
# plain. Then closes the window as a user would and expects a clean end.
# Exits 77 when a tool it needs is missing.
set -u
exe=$1
shot=$2
for tool in wine xwininfo import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

wine "$exe" &
program=$!
fail() {
    echo "FAIL: $*"
    failed=1
}
failed=0

# Wine's virtual desktop holds the program's frame as a child X window.
geometry=""
for _ in $(seq 300); do
    geometry=$(xwininfo -root -tree 2>/dev/null | grep '"Tavorlin-Bilder": ("tavorlin-bilder.exe"' \
        | grep -oE '[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' | head -n1)
    [ -n "$geometry" ] && break
    sleep 0.1
done
if [ -z "$geometry" ]; then
    echo "FAIL: no window \"Tavorlin-Bilder\" appeared"
    xwininfo -root -tree
    kill "$program" 2>/dev/null
    exit 1
fi
# The first paint and its picture; then the screen no longer changes.
sleep 2
import -window root "$shot"
echo "Window $geometry; screenshot in $shot"

read -r width height left top < <(echo "$geometry" | tr 'x+' '  ')
# Centred on the 1280 x 800 desktop by the designed outer size 987 x 704.
[ "$left" -eq 146 ] || fail "window's left edge at $left, not 146"
[ "$top" -eq 48 ] || fail "window's top edge at $top, not 48"

colours() { convert "$shot" -crop "$1" +repage -format %k info:; }
# The middle of the paint box: inside the 750 x 600 picture.
middle_x=$((left + (161 + width) / 2))
middle_y=$((top + height / 2))
picture="300x300+$((middle_x - 150))+$((middle_y - 150))"
count=$(colours "$picture")
[ "$count" -ge 6 ] || fail "the paint box's middle ($picture) shows $count colours, not a picture"
black=$(convert "$shot" -crop "$picture" +repage -fill white +opaque black -format '%[fx:mean<1?1:0]' info:)
[ "$black" = 1 ] || fail "no black outlines in the paint box's middle"
# Below the texts the panel is one plain colour.
panel="120x150+$((left + 20))+$((top + height - 200))"
count=$(colours "$panel")
[ "$count" -eq 1 ] || fail "the panel below the texts ($panel) shows $count colours"

# Closing the window ends the program.
wine taskkill /im tavorlin-bilder.exe >/dev/null 2>&1
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
    fail "the program did not end when its window was closed"
    kill "$program" 2>/dev/null
fi
wait "$program"
rc=$?
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
exit "$failed"
