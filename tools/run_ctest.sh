# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Sourced by tools/test.sh and tools/web.sh.

# run_ctest LOG CTEST_ARGS...: runs ctest, and fails when it fails or skipped anything.
run_ctest() {
    local log=$1
    shift
    local rc=0
    ctest "$@" 2>&1 | tee "$log" || rc=$?
    [ $rc -eq 0 ] || return $rc
    if grep -E '\*\*\*Skipped|Not Run' "$log"; then
        echo "Some tests were skipped (see above): here every test must run."
        return 1
    fi
}
