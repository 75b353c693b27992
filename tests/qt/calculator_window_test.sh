#!/usr/bin/env bash
# The desktop calculator on the run's desktop (an X server with a window manager, or the Wayland
# compositor), typed into as a person would: no message box at any time, the component's messages
# in the status line under the result, read through AT-SPI as a screen reader finds them; two lines
# typed and Enter pressed, the sum read in the text box (and on Wayland copied from it); then a
# line that is not coefficients: "Incorrect input!" in the status line and an empty text.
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

# What differs between the two: how windows are found and closed, keys typed, the screen taken.
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    # shellcheck source=../desktop/wayland.sh
    source "$here/../desktop/wayland.sh"
    x_test_details() { echo "the compositor's windows: $(wayland_windows | tr '\n' ';')"; }
    find_window() { find_new_wayland_window "$1" ''; }
    window_focused() { wayland_has_focus "$1"; }
    type_text() { wtype -d 20 "$1"; }
    press() { wayland_keys "$@"; }
    picture=polinom-calculator-wayland.png
    take_picture() { grim "$1"; }
    close_window() { swaymsg "[con_id=$1] kill" >/dev/null; }
else
    find_window() { new_window=$(visible_windows "^$1\$" | head -n 1) && [[ -n $new_window ]]; }
    window_focused() { has_focus "$1"; }
    type_text() { xdotool type --delay 20 "$1"; }
    press() { xdotool key "$@"; }
    picture=polinom-calculator.png
    take_picture() { import -window root "$1"; }
    close_window() { wmctrl -F -c "$window_title"; }
fi

calculator_window() { find_window "$window_title"; }
no_box() { ! find_window Polinom; }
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
window=$new_window
wait_until 20 window_focused "$window" || fail "the window \"$window_title\" did not get the focus"
atspi frame "$window_title" || fail "a screen reader does not find the window as a frame titled \"$window_title\""
status_line Constustor Addition $'Input polinoms here\r\n' '' ''
type_text '1,2,3'
press Tab
type_text '4,5,6'
press Return
atspi text "$window_title" 'Полином 1: 1+2*(x^1)+3*(x^2)' 'Полином 2: 4+5*(x^1)+6*(x^2)' 'Результат:  5+7*(x^1)+9*(x^2)' ||
    fail "a screen reader does not read the sum in the text box"
# "SetPolinoms", "Addition", the list's text and the two lines of the last good recompute.
status_line SetPolinoms Addition $'1,2,3\r\n4,5,6\r\n' '' ''
mkdir -p "$screenshot_dir"
take_picture "$screenshot_dir/$picture"

# On Wayland, the sum on the clipboard and in the primary selection as another program pastes it:
# Tab past the delimiter and Add to the text box, Ctrl+A, Ctrl+C. (On X the in-process tests read
# them, in_process_on_desktop_test.sh.)
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    press Tab Tab Tab ctrl+a ctrl+c
    sum=$'Полином 1: 1+2*(x^1)+3*(x^2)\n\nПолином 2: 4+5*(x^1)+6*(x^2)\n\nРезультат:  5+7*(x^1)+9*(x^2)\n\n'
    pasted() { [[ $(timeout 5 wl-paste -n "$@" 2>/dev/null; echo .) == "$sum." ]]; }
    wait_until 10 pasted || fail "the clipboard does not hold the sum: $(timeout 5 wl-paste -n 2>&1 | od -c | head -n 5)"
    wait_until 10 pasted --primary ||
        fail "the primary selection does not hold the sum: $(timeout 5 wl-paste -n --primary 2>&1 | od -c | head -n 5)"
fi

# Alt+F: the first line, by its label's mnemonic; its text replaced by one that is not coefficients.
press alt+f ctrl+a
type_text '1,x'
press Return
status_line SetPolinoms Addition $'1,x\r\n4,5,6\r\n' 1,2,3 4,5,6 'Incorrect input!'
atspi text "$window_title" || fail "the text box is not empty after \"Incorrect input!\""

close_window "$window"
expect_clean_end "$program_pid" 30 "its window was closed"
program_pid=''
echo "PASS: no box; the messages read in the status line; typed, summed and read through AT-SPI; \"Incorrect input!\" left the text empty; screenshot $screenshot_dir/$picture"
