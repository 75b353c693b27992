#!/usr/bin/env bash
# The desktop calculator as a blind user hears it, with Orca speaking into a file
# (screen_reader.sh): after two lines are typed and summed, the result widget, reached with Tab, is
# spoken by its object name as a read-only text, as the desktop program's Polinom1 is, with the
# line its caret is on, the first; the arrow keys move the caret and speak each line reached.
#
#   calculator_screen_reader_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=screen_reader.sh
source "$here/screen_reader.sh"
readonly window_title='Polinom Calculator'

# Orca ignores SIGTERM while it waits for events: every process here is killed outright.
begin_desktop_test KILL program_pid orca_pid speech_pid
spoken=''

missing=$(missing_screen_reader_tool) && fail "$missing is not installed (scripts/install-deps.sh installs it)"

calculator_window() { window=$(visible_windows "^$window_title\$" | head -n 1); [[ -n $window ]]; }

start_screen_reader "$work" || fail "$screen_reader_error"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# No message box: the messages go to the status line.
window=''
wait_until 15 calculator_window || fail "the window \"$window_title\" did not appear"
wait_until 20 has_focus "$window" || fail "the window \"$window_title\" did not get the focus"
xdotool type --delay 20 '1,2,3'
xdotool key Tab
xdotool type --delay 20 '4,5,6'
xdotool key Return
wait_until 15 has_focus "$window" || fail "the window lost the focus"

# Alt+F: the first line, by its label's mnemonic; the result is four Tabs on. The pause keeps Orca
# from taking the first key for a second press of the Return that added.
sleep 1
xdotool key alt+f
xdotool key Tab Tab Tab Tab
# Orca speaks the text box by its name and role, then the line the caret is on; Down and Up move
# the caret a line and speak the line it reaches.
line1='Полином 1: 1+2*(x^1)+3*(x^2)' line2='Полином 2: 4+5*(x^1)+6*(x^2)'
heard=("result read only text." "$line1")
wait_until 20 spoke_in_order "${heard[@]}" ||
    fail "the result was not spoken as a read-only text named result and its first line"
# press_and_hear KEY LINE: KEY moves the caret a line, and Orca speaks the line it reaches.
press_and_hear() {
    xdotool key "$1"
    heard+=("$2")
    wait_until 20 spoke_in_order "${heard[@]}" || fail "$1 did not speak \"$2\""
}
# An empty line follows each polynomial's; Orca calls it blank.
press_and_hear Down blank
press_and_hear Down "$line2"
press_and_hear Up blank
press_and_hear Up "$line1"

echo "--- what Orca spoke:"
cat "$spoken"
echo "PASS: the result spoken as a read-only text named result, its lines as the caret reaches them"
