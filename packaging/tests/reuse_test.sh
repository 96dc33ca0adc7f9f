#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Every file of the project states its licence and copyright (REUSE).
# Usage: reuse_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# Outside a git checkout reuse would also read build folders and other leftovers.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: not a git checkout, so the project's files cannot be told from leftovers"
    exit 77
fi
reuse lint
