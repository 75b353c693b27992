#!/usr/bin/env bash
# The 64-bit installer as `make windows-package` makes it, from this build's programs, installed and
# uninstalled silently in a Wine prefix of its own (made and thrown away here, so that no other test
# sees its registry or Start menu, and none of theirs is seen here). installer_checks.sh, run in that
# prefix, says what must hold.
#
#   installer_test.sh BUILD_DIR WINE_SH
set -euo pipefail
build_dir=$1
wine_sh=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
(cd "$build_dir" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) || {
    echo "FAIL: cpack could not make the installer:" >&2
    cat "$work/cpack.log" "$work"/package/_CPack_Packages/*/NSIS/NSISOutput.log >&2 2>/dev/null
    exit 1
}
installer=$(echo "$work"/package/polinom-*-win64.exe)
bash "$wine_sh" "$work/prefix" bash "$here/installer_checks.sh" "$installer"
