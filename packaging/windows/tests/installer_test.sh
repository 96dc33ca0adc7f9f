#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs the Windows installer silently in the run's Wine prefix, checks the program,
# its documents, the Start-menu entry and the entry under installed programs, then
# removes it silently and checks that nothing of it is left.
# Usage: installer_test.sh MSI   (WINEPREFIX names a prefix made for this run)
set -uo pipefail
msi=$1

if ! command -v wine >/dev/null || [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/drive_c" ]; then
    echo "SKIP: needs wine and a prefix made for the run in WINEPREFIX (tools/windows.sh test)"
    exit 77
fi
export WINEDEBUG=-all

. "$(dirname "$0")/wine_install.sh"
msi_windows=$(windows_path "$msi")
if [ -n "$(installed_entries)" ] || [ -e "$folder" ]; then
    fail "the prefix holds the program before the installation"
fi

wine msiexec /i "$msi_windows" /qn
rc=$?
wineserver -w
[ $rc -eq 0 ] || fail "msiexec /i ended with $rc"
for file in tavorlin-bilder.exe README.txt LICENSE.txt; do
    [ -s "$folder/$file" ] || fail "$file is not in $folder"
done
[ -n "$(shortcuts)" ] || fail "no Start-menu entry Tavorlin-Bilder.lnk"
entry=$(installed_entries)
if [ -z "$entry" ]; then
    fail "no entry under installed programs"
else
    wine reg query "$entry" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *1\.' \
        || fail "the entry under installed programs has no version"
    location=$(wine reg query "$entry" /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    [ "$location" = 'C:\Program Files\Tavorlin-Bilder\' ] \
        || fail "the entry under installed programs gives the location '$location'"
fi

wine msiexec /x "$msi_windows" /qn
rc=$?
wineserver -w
[ $rc -eq 0 ] || fail "msiexec /x ended with $rc"
[ ! -e "$folder/tavorlin-bilder.exe" ] || fail "the program is still installed after removal"
[ ! -e "$folder" ] || fail "$folder is still there after removal"
[ -z "$(shortcuts)" ] || fail "the Start-menu entry is still there after removal: $(shortcuts)"
[ -z "$(installed_entries)" ] || fail "still listed under installed programs after removal"

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "installed and removed cleanly"
