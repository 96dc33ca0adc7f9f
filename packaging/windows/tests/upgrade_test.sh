#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Installs the installer of one version silently in the run's Wine prefix, then that of
# a higher one over it: one entry under installed programs, with the higher version; the
# higher program in place; one Start-menu entry. Installing the lower one again must be
# refused with the installer's German message and leave the higher one as it was; its
# removal must leave nothing behind.
# Usage: upgrade_test.sh LOWER_MSI LOWER_VERSION HIGHER_MSI HIGHER_VERSION VERSION_INFO_TEST
#   (WINEPREFIX names a prefix made for this run; VERSION_INFO_TEST reads a program's
#   version resource under Wine)
set -uo pipefail
lower_msi=$1 lower=$2 higher_msi=$3 higher=$4 version_test=$5

if ! command -v wine >/dev/null || ! command -v msiinfo >/dev/null || [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/drive_c" ]; then
    echo "SKIP: needs wine, msiinfo (Debian: msitools) and a prefix made for the run in WINEPREFIX (tools/windows.sh test)"
    exit 77
fi
export WINEDEBUG=-all

. "$(dirname "$0")/wine_install.sh"
refusal='Eine neuere Version von Tavorlin-Bilder ist bereits installiert.'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
display_version() {
    wine reg query "$1" /v DisplayVersion 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}
# msiexec ACTION MSI LOG: runs it silently, logging to LOG; prints its exit status.
msiexec_quietly() {
    wine msiexec "$1" "$(windows_path "$2")" /qn /l*v "$(windows_path "$3")" >/dev/null 2>&1
    local rc=$?
    wineserver -w
    echo $rc
}
# The state after an installation of VERSION: one entry with it, its program, one shortcut.
check_installed() {
    local version=$1 entries count
    entries=$(installed_entries)
    count=$(grep -c . <<<"$entries")
    if [ "$count" -ne 1 ]; then
        fail "$count entries under installed programs, expected one"
    elif [ "$(display_version "$entries")" != "$version" ]; then
        fail "installed programs show version $(display_version "$entries"), expected $version"
    fi
    if [ ! -f "$folder/tavorlin-bilder.exe" ]; then
        fail "no tavorlin-bilder.exe in $folder"
    elif ! wine "$version_test" "$(windows_path "$folder/tavorlin-bilder.exe")" "$version" \
        >"$work/version.txt" 2>&1; then
        fail "the program in place is not version $version: $(tr -d '\r' <"$work/version.txt")"
    fi
    count=$(shortcuts | grep -c .)
    [ "$count" -eq 1 ] || fail "$count Start-menu entries, expected one: $(shortcuts)"
}

if [ -n "$(installed_entries)" ] || [ -e "$folder" ]; then
    fail "the prefix holds the program before the installation"
fi

echo "== $lower"
rc=$(msiexec_quietly /i "$lower_msi" "$work/lower.log")
[ "$rc" -eq 0 ] || fail "installing $lower ended with $rc"
check_installed "$lower"

echo "== $higher over $lower"
rc=$(msiexec_quietly /i "$higher_msi" "$work/higher.log")
[ "$rc" -eq 0 ] || fail "installing $higher over $lower ended with $rc"
check_installed "$higher"
echo "installed programs: Tavorlin-Bilder $(display_version "$(installed_entries | head -1)")"
echo "Start-menu entry: $(shortcuts | sed "s|^$drive|C:|")"
# A per-machine package asks for the all-users Start menu; Wine's installer still puts the
# entry in the installing user's menu, so only the package's side is checked.
msiinfo export "$higher_msi" Property | tr -d '\r' | grep -qx 'ALLUSERS	1' \
    || fail "the package does not install for all users (ALLUSERS is not 1)"

echo "== $lower over $higher"
rc=$(msiexec_quietly /i "$lower_msi" "$work/downgrade.log")
if [ "$rc" -eq 0 ]; then
    fail "installing $lower over $higher was not refused"
else
    echo "refused (msiexec ended with $rc)"
fi
# A silent installation shows no message, and Wine's log leaves it out: what the user
# would read is the launch condition's text in the package.
if msiinfo export "$lower_msi" LaunchCondition | tr -d '\r' \
    | grep -qxF "NOT WIX_DOWNGRADE_DETECTED	$refusal"; then
    echo "its message: $refusal"
else
    fail "the package does not refuse a downgrade with \"$refusal\""
fi
check_installed "$higher"

echo "== removal"
rc=$(msiexec_quietly /x "$higher_msi" "$work/removal.log")
[ "$rc" -eq 0 ] || fail "removing $higher ended with $rc"
[ ! -e "$folder" ] || fail "$folder is still there after removal"
[ -z "$(shortcuts)" ] || fail "the Start-menu entry is still there after removal: $(shortcuts)"
[ -z "$(installed_entries)" ] || fail "still listed under installed programs after removal"

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "upgraded, refused the downgrade and removed cleanly"
