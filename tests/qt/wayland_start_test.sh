#!/usr/bin/env bash
# The desktop program on the run's Wayland compositor (headless sway, no X server at all), started
# as from a Wayland session's menu: WAYLAND_DISPLAY set, neither DISPLAY nor QT_QPA_PLATFORM. It
# must start on Wayland by itself: its five boxes "Polinom", each a native Wayland window closed by
# Enter, then Form1; closing Form1 ends it with status 0, and it prints nothing.
#
#   wayland_start_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=../desktop/wayland.sh
source "$here/../desktop/wayland.sh"

begin_desktop_test TERM program_pid
[[ -n ${WAYLAND_DISPLAY:-} ]] || fail "the run's desktop is no Wayland compositor"
x_test_details() { echo "the compositor's windows: $(wayland_windows | tr '\n' ';')"; }

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
program_gone() { ! process_runs "$program_pid"; }
# A window so titled, new, or the program's end, which the caller then tells apart.
new_window_or_end() { program_gone || find_new_wayland_window "$1" "$seen"; }

seen=''
for box in 1 2 3 4 5; do
    wait_until 30 new_window_or_end Polinom || fail "no box $box within 30 s"
    program_gone && fail "the program ended before box $box: $(cat "$work/program.log")"
    wayland_windows | grep -q "^$new_window polinom " || fail "box $box is not the program's Wayland window"
    seen+=" $new_window"
    wayland_close_box "$new_window" "box $box"
done
wait_until 30 new_window_or_end Form1 || fail "no Form1 within 30 s of the last box"
program_gone && fail "the program ended instead of showing Form1: $(cat "$work/program.log")"
form=$new_window
find_new_wayland_window Polinom "$seen" && fail "a sixth box opened"

swaymsg "[con_id=$form] kill" >/dev/null || fail "the compositor did not take the request to close Form1"
wait_until 20 program_gone || fail "the program still runs 20 s after Form1 was closed"
status=0
wait "$program_pid" || status=$?
program_pid=''
((status == 0)) || fail "the program ended with status $status"
[[ ! -s $work/program.log ]] || fail "the program printed: $(cat "$work/program.log")"
echo "ok: five boxes closed by Enter and Form1, native Wayland windows; closing Form1 ended the program"
