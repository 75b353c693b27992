#!/usr/bin/env bash
# The 64-bit installer as a user meets it, under wine64: made by CPack from this build, installed
# silently into a temporary folder, both programs run from there (polinom-cli on the example,
# polinom.exe through its boxes to Form1), the Start-menu entry and the entry among the installed
# programs present; then its uninstaller removes all of it.
#
#   installer_test.sh BUILD_DIR WINE MSAA_CHECK_EXE
set -euo pipefail

build=$1
wine=$2
msaa_check=$3
here=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:?installer_test.sh runs under scripts/wine.sh}"

work=$(mktemp -d)
target=$(mktemp -d)
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Polinom'
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Polinom"
# What a failed run leaves would turn the next install into an upgrade.
cleanup() {
    "$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
    rm -rf "$work" "$target" "$start_menu"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    fail "CPack did not make the installer"
}
installer=$(ls "$work"/package/polinom-*-win64.exe)
file "$installer" | grep -q 'PE32+ executable (GUI) x86-64' || fail "the installer is not a 64-bit program: $(file "$installer")"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# The installer and the uninstaller show no window: they run without Wine's desktop process, which
# would otherwise be started before there is a display and take the next program's windows there.
without_desktop() { WINEDLLOVERRIDES="$WINEDLLOVERRIDES;explorer.exe=d" "$@"; }

# /D takes the folder unquoted, and last.
without_desktop "$wine" "$installer" /S "/D=$(windows_path "$target")" >"$work/install.log" 2>&1 || fail "the silent install failed"
for file in polinom.exe polinom-cli.exe README.md LICENSE Uninstall.exe; do
    [[ -f $target/$file ]] || fail "$file was not installed"
done

expected=$'Полином 1: 1+2*(x^1)+3*(x^2)\n\nПолином 2: 4+5*(x^1)+6*(x^2)\n\nРезультат:  5+7*(x^1)+9*(x^2)'
[[ $("$wine" "$target/polinom-cli.exe" 1,2,3 4,5,6) == "$expected" ]] || fail "the installed polinom-cli.exe did not print the example's result"
bash "$here/real_window_test.sh" "$target/polinom.exe" "$msaa_check" "$wine" "$work/screenshots" >"$work/window.log" 2>&1 || {
    cat "$work/window.log" >&2
    fail "the installed polinom.exe did not run through its boxes to Form1"
}

[[ -f $start_menu/Polinom.lnk ]] || fail "no Start-menu entry Polinom"
entry=$("$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r') || fail "no entry among the installed programs"
grep -q 'DisplayName *REG_SZ *Polinom ' <<<"$entry" || fail "the installed programs' entry has no name: $entry"
grep -qF "UninstallString    REG_SZ    \"$(windows_path "$target")\\Uninstall.exe\"" <<<"$entry" ||
    fail "the installed programs' entry does not name the uninstaller: $entry"

# The uninstaller copies itself away and runs from there, removing one thing after another.
without_desktop "$wine" "$target/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
registered() { "$wine" reg query "$uninstall_key" >/dev/null 2>&1; }
for ((i = 0; i < 300; i++)); do
    [[ -e $target || -e $start_menu ]] || registered || break
    sleep 0.1
done
[[ ! -e $target ]] || fail "the uninstaller left $(find "$target" -mindepth 1 -printf '%f ')in the install folder"
[[ ! -e $start_menu ]] || fail "the uninstaller left the Start-menu entry"
! registered || fail "the uninstaller left the entry among the installed programs"
echo "PASS: a 64-bit installer; installed silently, both programs run from the install folder, Start-menu and installed-programs entries present; all removed by the uninstaller"
