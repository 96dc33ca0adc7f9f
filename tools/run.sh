#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it. With --web, builds the
# page instead and serves it on the loopback address (tools/web.sh serve).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
    exec bash tools/web.sh serve
fi
. tools/deps.sh

install_deps nocheck

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$(nproc)" --target tavorlin-bilder

program=build/release/app/tavorlin-bilder
if [ "$(uname -s)" = Linux ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] \
    && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built $program, but there is no display here to show its window on."
    echo "Run it on a desktop, or on a virtual display:"
    echo "    xvfb-run -s \"-screen 0 1280x800x24\" $program"
    exit 1
fi
exec "$program"
