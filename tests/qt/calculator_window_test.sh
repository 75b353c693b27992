#!/usr/bin/env bash
# The desktop calculator on the run's desktop (an X server with a window manager), typed into as a
# person would: no message box at any time, the component's messages in the status line under the
# result, read through AT-SPI as a screen reader finds them; two lines typed and Enter pressed, the
# sum read in the text box; then a line that is not coefficients: "Incorrect input!" in the status
# line and an empty text.
#
#   calculator_window_test.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail

program=$1
screenshot_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
readonly window_title='Polinom Calculator'

begin_desktop_test TERM program_pid

calculator_window() { [[ -n $(visible_windows "^$window_title\$") ]]; }
no_box() { [[ -z $(visible_windows '^Polinom$') ]]; }
# status_line MESSAGE...: the status line shows the MESSAGEs of the last thing done, each in quotes,
# line ends as ↵; and no box is open, then or now.
status_line() {
    local shown='' message
    for message in "$@"; do shown+="${shown:+ }\"${message//$'\r\n'/↵}\""; done
    atspi named "$shown" || fail "the status line does not show $shown, or a box is open"
    no_box || fail "a message box opened"
}

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The window at once, its first line focused; the construction's five messages in the status line.
wait_until 15 calculator_window || fail "the window \"$window_title\" did not appear"
window=$(visible_windows "^$window_title\$" | head -n 1)
wait_until 20 has_focus "$window" || fail "the window \"$window_title\" did not get the focus"
status_line Constustor Addition $'Input polinoms here\r\n' '' ''
xdotool type --delay 20 '1,2,3'
xdotool key Tab
xdotool type --delay 20 '4,5,6'
xdotool key Return
atspi text "$window_title" 'Полином 1: 1+2*(x^1)+3*(x^2)' 'Полином 2: 4+5*(x^1)+6*(x^2)' 'Результат:  5+7*(x^1)+9*(x^2)' ||
    fail "a screen reader does not read the sum in the text box"
# "SetPolinoms", "Addition", the list's text and the two lines of the last good recompute.
status_line SetPolinoms Addition $'1,2,3\r\n4,5,6\r\n' '' ''
mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/polinom-calculator.png"

# Alt+F: the first line, by its label's mnemonic; its text replaced by one that is not coefficients.
xdotool key alt+f ctrl+a
xdotool type --delay 20 '1,x'
xdotool key Return
status_line SetPolinoms Addition $'1,x\r\n4,5,6\r\n' 1,2,3 4,5,6 'Incorrect input!'
atspi text "$window_title" || fail "the text box is not empty after \"Incorrect input!\""

wmctrl -F -c "$window_title"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 30 program_ended || fail "the program did not end after its window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=''
((status == 0)) || fail "the program ended with status $status"
echo "PASS: no box; the messages read in the status line; typed, summed and read through AT-SPI; \"Incorrect input!\" left the text empty; screenshot $screenshot_dir/polinom-calculator.png"
