#!/usr/bin/env bash
# What a person gets from the installer, run in a fresh Wine prefix (WINE and WINEPREFIX set, as
# scripts/wine.sh sets them): a 64-bit program that, given /S and /D, installs both programs into
# that folder, which then run from there; a Start-menu shortcut to polinom.exe for all users and an
# entry among the installed programs, both in the system's 64-bit views; and an uninstaller that,
# run silently, takes all of it away again: the prefix's files and its HKLM\Software as they were.
# Then once more without /D, into the 64-bit "Program Files", and away again.
#
#   installer_checks.sh INSTALLER_EXE
set -uo pipefail
installer=$1
folder='C:\polinom-test\Polinom'
folder_unix=$WINEPREFIX/drive_c/polinom-test/Polinom
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Polinom
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Polinom'
# shellcheck source=../desktop/desktop.sh
source "$(dirname "$0")/../desktop/desktop.sh" # wait_until
status=0
fail() { echo "FAIL: $*"; status=1; }
ok() { echo "ok: $*"; }

# The prefix's drive C without what Wine changes by itself (its Windows folder, temporary files).
files_of_prefix() {
    (cd "$WINEPREFIX/drive_c" && find . \( -path ./windows -o -path '*/[Tt]emp' \) -prune -o -print | sort)
}
software_key() { # FILE: HKLM\Software's 64-bit view, exported to FILE, without the export's time
    "$WINE" reg export 'HKLM\Software' "Z:${1//\//\\}" /reg:64 /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' | grep -v '^#time='
}
registry_value() { # KEY VALUE_NAME [VIEW]
    "$WINE" reg query "$1" /v "$2" "/reg:${3:-64}" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_SZ *//p"
}

# The folder chosen is a new one in an existing folder, which stays when the program goes.
mkdir -p "$(dirname "$folder_unix")"
files_of_prefix >"$WINEPREFIX/files-before"
software_key "$WINEPREFIX/software-before.reg" >"$WINEPREFIX/software-before"
grep -qF '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion]' "$WINEPREFIX/software-before" || {
    echo "FAIL: reg export did not export HKLM\Software"
    exit 1
}

kind=$(file -b "$installer")
if [[ $kind == PE32+*x86-64* ]]; then ok "the installer is a 64-bit program"; else fail "the installer is: $kind"; fi

# NSIS reads /D= unquoted and last, so the folder has no space.
timeout 120 "$WINE" "$installer" /S "/D=$folder" || fail "the installer ended with status $?"
for file in polinom.exe polinom-cli.exe README.md LICENSE Uninstall.exe; do
    [[ -f $folder_unix/$file ]] || fail "$file is not in the chosen folder"
done
# What the README links to and shows is there beside it.
for file in $(grep -o '](docs/[^)#]*' "$folder_unix/README.md" | cut -c3- | sort -u); do
    [[ -f $folder_unix/$file ]] || fail "$file, which the README links to, is not in the chosen folder"
done

expected=$'Полином 1: 1+2*(x^1)+3*(x^2)\n\nПолином 2: 4+5*(x^1)+6*(x^2)\n\nРезультат:  5+7*(x^1)+9*(x^2)\n\n'
shown=$(timeout 60 "$WINE" "$folder\\polinom-cli.exe" 1,2,3 4,5,6; echo "status $?")
if [[ $shown == "${expected}status 0" ]]; then
    ok "the installed polinom-cli.exe adds the example"
else
    fail "the installed polinom-cli.exe printed: $shown"
fi
# Running it needs an X server; the real-window test runs the same program.
kind=$(file -b "$folder_unix/polinom.exe")
if [[ $kind == "PE32+ executable (GUI) x86-64"* ]]; then
    ok "the installed polinom.exe is a 64-bit window program"
else
    fail "the installed polinom.exe is: $kind"
fi

shortcut=$start_menu/Polinom.lnk
if [[ -f $shortcut ]]; then
    # The link's target, in the code page of its link information or in UTF-16 in its strings.
    link_strings=$(strings -a "$shortcut"; strings -a -el "$shortcut")
    if grep -qixF "$folder\\polinom.exe" <<<"$link_strings"; then
        ok "the Start menu's shortcut for all users leads to the installed polinom.exe"
    else
        fail "the Start menu's shortcut does not lead to $folder\\polinom.exe"
    fi
else
    fail "no Start-menu shortcut: $(ls "$start_menu" 2>&1)"
fi

uninstaller=$(registry_value "$uninstall_key" UninstallString)
if [[ $uninstaller == "\"$folder\\Uninstall.exe\"" ]]; then
    ok "the entry among the installed programs, in the 64-bit registry, names the uninstaller"
else
    fail "the uninstall entry's UninstallString in the 64-bit registry is '$uninstaller'"
fi
[[ $(registry_value "$uninstall_key" DisplayName) == "Polinom "* ]] || fail "the uninstall entry has no display name"
[[ -z $(registry_value "$uninstall_key" UninstallString 32) ]] || fail "the uninstall entry is in the 32-bit registry"

# An NSIS uninstaller copies itself to the temporary folder, starts the copy and returns at once:
# its work is done when the prefix is as it was, or never.
differences() {
    local found=1
    diff "$WINEPREFIX/files-before" <(files_of_prefix) || found=0
    diff "$WINEPREFIX/software-before" <(software_key "$WINEPREFIX/software-after.reg") || found=0
    return "$found"
}
# shellcheck disable=SC2317 # called by wait_until
as_before() { ! differences >/dev/null; }
uninstall() { # FOLDER FOLDER_UNIX
    timeout 60 "$WINE" "$1\\Uninstall.exe" /S || fail "the uninstaller in $1 ended with status $?"
    if wait_until 30 as_before; then
        ok "the uninstaller in $1 took it all away: the prefix's files and HKLM\\Software are as before"
    else
        [[ -e $2 ]] && fail "the uninstaller left the folder: $(ls "$2")"
        [[ -e $start_menu ]] && fail "the uninstaller left the Start menu's folder: $(ls "$start_menu")"
        [[ -n $(registry_value "$uninstall_key" UninstallString) ]] && fail "the uninstaller left the uninstall entry"
        fail "after the uninstaller in $1, the prefix differs from before the install:"
        differences
    fi
}
uninstall "$folder" "$folder_unix"

# Without /D, the 64-bit "Program Files", not the 32-bit programs' "Program Files (x86)".
timeout 120 "$WINE" "$installer" /S || fail "the installer ended with status $?"
default_folder_unix=$WINEPREFIX/drive_c/Program\ Files/Polinom
if [[ -f $default_folder_unix/polinom-cli.exe ]]; then
    ok "by default the programs go into C:\\Program Files\\Polinom"
else
    fail "by default the programs do not go into C:\\Program Files\\Polinom: $(cd "$WINEPREFIX/drive_c" && ls -d Program*/*)"
fi
uninstall 'C:\Program Files\Polinom' "$default_folder_unix"
exit "$status"
