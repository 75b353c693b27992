#!/usr/bin/env bash
# Win32 hosts built against the unpacked Windows developer zip as its README says, with the zip's
# own toolchain file and nothing else, and run under Wine on the run's desktop:
# - the host example, driven as a person would: Enter on each of the five construction boxes, its
#   empty text box there at once (read through MSAA), two lines typed into its edits, Enter for
#   "Add", Enter on each of the five boxes of the sum, then the memo's text read through MSAA; and a
#   bad line, which must bring "Incorrect input!" (read through MSAA) and an empty memo;
# - the complete host of the zip's README, its CMakeLists.txt and host.cpp taken from the README's
#   code blocks: its messages go to its status line, so no box opens, and its memo shows the sum;
#   closed through the window manager, it ends with status 0.
#
#   windows_host_test.sh SOURCE_DIR BUILD_DIR MSAA_CHECK_EXE WINE SCREENSHOT_DIR
set -uo pipefail
source_dir=$1 build_dir=$2 msaa_check=$3 wine=$4 screenshot_dir=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=ExampleBuild.sh
. "$here/ExampleBuild.sh"
# shellcheck source=../desktop/desktop.sh
. "$here/../desktop/desktop.sh"
# shellcheck source=../win32/wine_windows.sh
. "$here/../win32/wine_windows.sh"

begin_desktop_test TERM program_pid

cmake -DOUTPUT_DIR="$work/zip" -P "$build_dir/polinom-development-zip.cmake" >/dev/null || exit 1
(cd "$work" && cmake -E tar xf zip/*.zip) || exit 1
package=$(echo "$work"/polinom-dev-*)
build_example "$source_dir/examples/win32-host" "$work/example" -DCMAKE_TOOLCHAIN_FILE="$package/toolchain.cmake" ||
    exit 1

title='Polinom in a Win32 window'
host=''
host_shown() { host=$(visible_windows "^$title\$" | head -n 1); [[ -n $host ]]; }
memo_value() { msaa memo "$title" | sed -n "s/^memo value: //p"; }
# Every box of the component stands over the host window it sits in.
boxes_owner=$title

# click_at X Y: a click at that place of the host's client area, whose place on the screen is read
# with xwininfo: xdotool counts the window manager's frame twice.
click_at() {
    local left top
    left=$(xwininfo -id "$host" | sed -n 's/^ *Absolute upper-left X: *//p')
    top=$(xwininfo -id "$host" | sed -n 's/^ *Absolute upper-left Y: *//p')
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
}

# Clicks into the edit at the given offset below the window's top and types line there in place of
# what it held.
enter_line() {
    click_at 60 "$1"
    xdotool key End shift+Home
    xdotool type --delay 20 "$2"
}

"$wine" "$work/example/build/polinom-win32-host.exe" >"$work/program.log" 2>&1 &
program_pid=$!

close_boxes "Constustor" "Addition" 'Input polinoms here\r\n' "" ""
wait_until 30 host_shown || fail "the host window did not appear"
# Nothing assigned yet: the empty text box is there all the same.
found=$(msaa memo "$title" | sed -n 's/^memo visible: //p;s/^memo value: //p' | paste -sd ' ')
[[ $found == "yes ''" ]] || fail "the memo reads \"$found\" (visible, value) through MSAA before any assignment, not \"yes ''\""

enter_line 20 "1,2,3"
enter_line 52 "4,5,6"
xdotool key Return
close_boxes "SetPolinoms" "Addition" '1,2,3\r\n4,5,6\r\n' "" ""
# The memo's three lines, each with the empty line after it, as Polinom1 shows them.
expected="'Полином 1: 1+2*(x^1)+3*(x^2)\r\n\r\nПолином 2: 4+5*(x^1)+6*(x^2)\r\n\r\nРезультат:  5+7*(x^1)+9*(x^2)\r\n\r\n'"
found=$(memo_value)
[[ $found == "$expected" ]] || fail "the memo reads $found through MSAA, not $expected"
mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/polinom-win32-host.png"

# This time the button itself, clicked at its middle (8 + 80 / 2, 8 + 24 + 8 + 24 + 8 + 26 / 2).
enter_line 20 "1,x"
click_at 48 85
# The lines remembered from the sum come fourth and fifth, then the failure.
close_boxes "SetPolinoms" "Addition" '1,x\r\n4,5,6\r\n' "1,2,3" "4,5,6" "Incorrect input!"
found=$(memo_value)
[[ $found == "''" ]] || fail "the memo reads $found after a bad line, not an empty text"
close_program "$title" "$program_pid"
program_pid=''

# The README's complete host: the first cmake block is its CMakeLists.txt, the first cpp block its
# host.cpp.
mkdir -p "$work/readme-host"
code_block() { awk -v language="$1" '$0 == "```" language { inside = 1; next } /^```/ { if (inside) exit } inside' "$package/README.md"; }
code_block cmake >"$work/readme-host/CMakeLists.txt"
code_block cpp >"$work/readme-host/host.cpp"
build_example "$work/readme-host" "$work/readme" -DCMAKE_TOOLCHAIN_FILE="$package/toolchain.cmake" || exit 1
readme_title='My Polinom host'
"$wine" "$work/readme/build/my-host.exe" >"$work/readme-host.log" 2>&1 &
program_pid=$!
wait_for_window "$readme_title"
readme_memo() { msaa memo "$readme_title" | sed -n "s/^memo value: //p"; }
sum_shown() { [[ $(readme_memo) == "$expected" ]]; }
wait_until 10 sum_shown || fail "the README's host's memo reads $(readme_memo) through MSAA, not $expected"
[[ -z $(visible_windows '^Polinom$') ]] || fail "a box opened in the README's host, whose messages go to its status line"
close_program "$readme_title" "$program_pid"
program_pid=''
echo "PASS: built with the zip's toolchain file alone, the host's empty memo shows at once and reads $expected through MSAA after two typed lines and Enter; a bad line and the Add button give \"Incorrect input!\" and an empty memo; the README's host shows the sum with no box and ends with status 0"
