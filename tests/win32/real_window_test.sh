#!/usr/bin/env bash
# polinom.exe under Wine in a real X server with a window manager, driven as a person would: Enter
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
# shellcheck source=../qt/x_server.sh
source "$here/../qt/x_server.sh"

begin_x_test TERM program_pid openbox_pid xvfb_pid

box=''
focused_box() { box=$(visible_windows '^Polinom$' | head -n 1); [[ -n $box ]] && has_focus "$box"; }
box_gone() { ! visible_windows '^Polinom$' | grep -qx "$box"; }
form=''
form_shown() { form=$(visible_windows '^Form1$' | head -n 1); [[ -n $form ]]; }
msaa() { "$wine" "$msaa_check" "$1" 2>>"$work/msaa.log" | tr -d '\r'; }
# The message is the box's text view (window class TMemo), named by the message itself: an unnamed
# part reads as (none).
box_reads() { msaa box | grep -qxF "part TMemo name: '$1'"; }
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

start_x_server "$work" || fail "$x_server_error"
start_window_manager "$work" || fail "openbox did not start in three attempts"

"$wine" "$program" >"$work/program.log" 2>&1 &
program_pid=$!

messages=("Constustor" "Addition" 'Input polinoms here\r\n' "" "")
for number in 1 2 3 4 5; do
    wait_until 30 focused_box || fail "message box $number did not appear with the focus"
    message=${messages[number - 1]}
    wait_until 10 box_reads "$message" || fail "box $number does not read \"$message\" through MSAA: $(msaa box)"
    # Typed through XTEST after the box has the focus, as a person types it.
    xdotool key Return
    wait_until 10 box_gone || fail "Enter did not close message box $number"
done

wait_until 30 form_shown || fail "the main window Form1 did not appear"
sleep 0.5
[[ -z $(visible_windows '^Polinom$') ]] || fail "a sixth message box opened at start-up"
found=$(msaa form) || fail "Form1 could not be read through MSAA"
expected="Form1 outer size: 870x640
memo bounds: 56,192 340x105
memo class: TMemo
memo style: multi-line read-only
memo role: text
memo read-only: yes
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

wmctrl -F -c Form1
running() { kill -0 "$program_pid" 2>/dev/null; }
for ((i = 0; i < 600 && $(running && echo 1 || echo 0); i++)); do
    [[ -z $(visible_windows '^Polinom$') ]] || fail "a message box opened after the window was closed"
    sleep 0.05
done
running && fail "the program did not end after its window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=''
((status == 0)) || fail "the program ended with status $status"
echo "PASS: five boxes read through MSAA and closed with Enter, Form1 870x640 with Polinom1 at 56,192 340x105, closed with status 0"
