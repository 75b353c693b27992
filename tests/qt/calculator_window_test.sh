#!/usr/bin/env bash
# The desktop calculator on the run's desktop (an X server with a window manager), typed into as a
# person would:
# Enter on each box, two lines typed and Enter pressed, the result read through AT-SPI as a screen
# reader finds it; then a line that is not coefficients: "Incorrect input!" and an empty text.
#
#   calculator_window_test.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail

program=$1
screenshot_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
readonly box_title='^Polinom$'
readonly window_title='Polinom Calculator'

begin_desktop_test TERM program_pid

seen=''
# answer_boxes COUNT [CHECK_LAST]: Enter on each of COUNT boxes as they open; with CHECK_LAST, a
# screen reader must read the last one as that text first.
answer_boxes() {
    local box
    for ((box = 1; box <= $1; box++)); do
        new_window=''
        wait_until 15 find_new_window "$box_title" "$seen" || fail "message box $box of $1 did not appear"
        new_box=$new_window
        seen+=" $new_box"
        if ((box == $1)) && [[ -n ${2:-} ]]; then
            atspi box "$2" || fail "a screen reader does not read the last box as \"$2\""
        fi
        close_box "$new_box" "message box $box of $1"
    done
}
calculator_window() { [[ -n $(visible_windows "^$window_title\$") ]]; }

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The component's five construction boxes, then the window, its first line focused.
answer_boxes 5
wait_until 15 calculator_window || fail "the window \"$window_title\" did not appear"
window=$(visible_windows "^$window_title\$" | head -n 1)
wait_until 20 has_focus "$window" || fail "the window \"$window_title\" did not get the focus"
xdotool type --delay 20 '1,2,3'
xdotool key Tab
xdotool type --delay 20 '4,5,6'
xdotool key Return
# "SetPolinoms", "Addition", the list's text and the two lines of the last good recompute.
answer_boxes 5
atspi text "$window_title" 'Полином 1: 1+2*(x^1)+3*(x^2)' 'Полином 2: 4+5*(x^1)+6*(x^2)' 'Результат:  5+7*(x^1)+9*(x^2)' ||
    fail "a screen reader does not read the sum in the text box"
mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/polinom-calculator.png"

# Alt+F: the first line, by its label's mnemonic; its text replaced by one that is not coefficients.
xdotool key alt+f ctrl+a
xdotool type --delay 20 '1,x'
xdotool key Return
answer_boxes 5
answer_boxes 1 'Incorrect input!'
atspi text "$window_title" || fail "the text box is not empty after \"Incorrect input!\""

wmctrl -F -c "$window_title"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 30 program_ended || fail "the program did not end after its window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=''
((status == 0)) || fail "the program ended with status $status"
echo "PASS: typed, summed and read through AT-SPI; \"Incorrect input!\" left the text empty; screenshot $screenshot_dir/polinom-calculator.png"
