#!/usr/bin/env bash
# The desktop program as a blind user hears it: the Orca screen reader runs on the run's desktop and
# its accessibility bus, and speaks into a file (screen_reader.sh). The five start-up
# boxes are closed with Enter once each has been spoken; what must be heard: each box as an alert
# titled Polinom with its message, Form1 as a frame, and its title on Orca's read-title command.
#
#   screen_reader_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=screen_reader.sh
source "$here/screen_reader.sh"

# Orca ignores SIGTERM while it waits for events: every process here is killed outright.
begin_desktop_test KILL program_pid orca_pid speech_pid
spoken=''

missing=$(missing_screen_reader_tool) && fail "$missing is not installed (scripts/install-deps.sh installs it)"

box_window() { box=$(visible_windows '^Polinom$' | head -n 1); [[ -n $box ]] && has_focus "$box"; }

start_screen_reader "$work" || fail "$screen_reader_error"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# What each box must be heard as when it appears: the alert and its message, the empty ones
# included (they are heard as the alert alone).
heard=("Screen reader on.")
messages=("Constustor." "Addition." "Input polinoms here" "" "")
for box_number in 1 2 3 4 5; do
    box=''
    wait_until 20 box_window || fail "message box $box_number did not appear with the focus"
    heard+=("alert Polinom.")
    message=${messages[box_number - 1]}
    [[ -n $message ]] && heard+=("$message")
    heard+=("OK push button.")
    wait_until 20 spoke_in_order "${heard[@]}" ||
        fail "box $box_number was not spoken as: ${heard[*]:${#heard[@]}-3}"
    # Orca's echo of the Enter ("return") is not required: the next box's alert, shown at once,
    # interrupts it (seen once: box 3's echo never written, box 4's alert right after its button).
    close_box "$box" "message box $box_number"
done

heard+=("Form1 frame." "Polinom1 read only text.")
wait_until 20 spoke_in_order "${heard[@]}" || fail "Form1 was not spoken as a frame with its text box"
# Orca's read-title command (Insert+KP_Enter in its desktop layout). Orca takes KP_Enter for a
# second press of the Return that closed the last box when the two reach it within half a second
# (both type a carriage return), and then reads the status bar instead: the pause keeps them apart
# however late a busy machine delivers the first.
sleep 1
xdotool keydown Insert key KP_Enter keyup Insert
heard+=("Form1")
wait_until 20 spoke_in_order "${heard[@]}" || fail "Orca's read-title command did not say Form1"

wmctrl -F -c Form1
wait_until 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end after its window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=''
((status == 0)) || fail "the program ended with status $status"
echo "--- what Orca spoke:"
cat "$spoken"
echo "PASS: each box spoken as an alert with its message, Form1 as a frame and by its title"
