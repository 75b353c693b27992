#!/usr/bin/env bash
# A Win32 host built from the unpacked Windows developer zip with the zip's own toolchain file
# (tests/library/win32-destroyed-host), run under Wine on the run's desktop: its window is closed
# by another thread while the component's box is open over it. The box's loop must end with it,
# SetPolinoms return, and the program end with status 0 and no window left, within a bound; the
# empty text box must have shown at once, and the program's presenter taken the messages it was
# given, before the window system and after the window went.
#
#   windows_destroyed_host_test.sh BUILD_DIR WINE
set -uo pipefail
build_dir=$1 wine=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=ExampleBuild.sh
. "$here/ExampleBuild.sh"
# shellcheck source=../desktop/desktop.sh
. "$here/../desktop/desktop.sh"

begin_desktop_test TERM

cmake -DOUTPUT_DIR="$work/zip" -P "$build_dir/polinom-development-zip.cmake" >/dev/null || exit 1
(cd "$work" && cmake -E tar xf zip/*.zip) || exit 1
package=$(echo "$work"/polinom-dev-*)
build_example "$here/win32-destroyed-host" "$work/host" -DCMAKE_TOOLCHAIN_FILE="$package/toolchain.cmake" || exit 1

status=0
timeout 60 "$wine" "$work/host/build/destroyed-host.exe" >"$work/host.out" 2>"$work/host.log" || status=$?
output=$(tr -d '\r' <"$work/host.out")
((status != 124)) || fail "the program did not end within 60 seconds after its window was closed; it printed: $output"
expected=$(printf '%s\n' 'empty text box at once: yes' 'SetPolinoms returned' \
    'taken: "Constustor" "Addition" "Input polinoms here\r\n" "" "" "Addition" "1,2,3\r\n4,5,6\r\n" "" ""' \
    'windows left: 0')
[[ $output == "$expected" ]] || fail "the program printed:"$'\n'"$output"$'\n'"instead of:"$'\n'"$expected"
((status == 0)) || fail "the program ended with status $status"
echo "PASS: the host's window closed by another thread while a box was open: SetPolinoms returned, the program ended with status 0 and no window"
