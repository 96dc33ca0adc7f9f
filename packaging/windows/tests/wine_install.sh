# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Sourced by the installer tests: where the program lands in the run's Wine prefix
# (WINEPREFIX), how to find its Start-menu entries and its entries under installed
# programs, how its programs name a file, and the tests' failure count.
drive=$(realpath -m "$WINEPREFIX/drive_c")
folder="$drive/Program Files/Tavorlin-Bilder"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Start-menu entries of all users and of every user's own menu.
shortcuts() {
    find "$drive/ProgramData/Microsoft/Windows/Start Menu" "$drive/users" -iname 'Tavorlin-Bilder.lnk' \
        2>/dev/null
}
# The entries under installed programs whose display name is ours.
installed_entries() {
    local key
    for key in $(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -i '^HKEY'); do
        if wine reg query "$key" /v DisplayName 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *Tavorlin-Bilder$'; then
            echo "$key"
        fi
    done
}
# A file of this machine as Wine's programs name it, worked out without a Wine process:
# C: is the prefix's drive, Z: the whole file system, as Wine makes every prefix.
# winepath starts a Wine process for each name, and on a busy machine one has printed
# nothing, which a test then passed on as an empty file name.
windows_path() {
    local path
    path=$(realpath -m "$1")
    case "$path" in
    "$drive" | "$drive"/*) path="C:${path#"$drive"}" ;;
    *) path="Z:$path" ;;
    esac
    [ "${path#?:}" ] || path="$path/"
    printf '%s\n' "${path//\//\\}"
}
if [ "$(readlink "$WINEPREFIX/dosdevices/z:")" != / ] || [ "$(readlink -f "$WINEPREFIX/dosdevices/c:")" != "$drive" ]; then
    echo "the prefix $WINEPREFIX does not map C: to its drive_c and Z: to /"
    exit 1
fi
