#!/usr/bin/env bash
# polinom.exe under Wine on the run's desktop (an X server with a window manager), driven as a person
# would: Enter
# on each of the five start-up boxes once it has the focus, then Form1 is checked, photographed
# and closed through the window manager; the program must end with status 0 and no further box.
# What a Windows screen reader reads of each box and of Form1 is checked through MSAA by
# msaa_check.exe, run beside it.
#
#   real_window_test.sh POLINOM_EXE MSAA_CHECK_EXE WINE SCREENSHOT_DIR
set -euo pipefail

program=$1
msaa_check=$2
wine=$3
screenshot_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=wine_windows.sh
source "$here/wine_windows.sh"

begin_desktop_test TERM program_pid

"$wine" "$program" >"$work/program.log" 2>&1 &
program_pid=$!

close_boxes "Constustor" "Addition" 'Input polinoms here\r\n' "" ""

wait_for_window Form1
form=$window
sleep 0.5
[[ -z $(visible_windows '^Polinom$') ]] || fail "a sixth message box opened at start-up"
found=$(msaa form) || fail "Form1 could not be read through MSAA"
expected="Form1 outer size: 870x640
memo bounds: 56,192 340x105
memo class: TMemo
memo style: multi-line read-only
memo role: text
memo read-only: yes
memo visible: yes
memo name: 'Polinom1'
memo value: ''"
[[ $found == "$expected" ]] || fail "Form1 through MSAA:
$found
expected:
$expected"

# Wine lets the window manager frame the window: the X window is Form1's client area. The memo's
# middle is white, the form around it the button face.
eval "$(xdotool getwindowgeometry --shell "$form")"
[[ $(pixel $((X + 56 + 170)) $((Y + 192 + 52))) == "#FFFFFF" ]] || fail "the memo at 56,192 is not white"
[[ $(pixel $((X + 20)) $((Y + 20))) != "#FFFFFF" ]] || fail "the form's face is white"
mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/polinom-windows-real-window.png"

close_program Form1 "$program_pid"
program_pid=''
echo "PASS: five boxes read through MSAA and closed with Enter, Form1 870x640 with Polinom1 at 56,192 340x105, closed with status 0"
