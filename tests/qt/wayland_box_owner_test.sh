#!/usr/bin/env bash
# The widget's boxes over their owner on the run's Wayland compositor (sway, which places and
# stacks a dialog as any other window): each box names its owner's toplevel as its parent (what a
# compositor that honours it keeps the box over); and when the owner is given the focus while its
# box is open, the box comes back on top of it with the focus, so that Enter still answers it.
# All five boxes closed by Enter, closing the owner ends the program with status 0.
#
#   wayland_box_owner_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=../desktop/wayland.sh
source "$here/../desktop/wayland.sh"

begin_wayland_test TERM program_pid

# The requests the program makes of the compositor, to see what it tells of its windows.
WAYLAND_DEBUG=client "$program" >"$work/requests.txt" 2>&1 &
program_pid=$!
program_gone() { ! process_runs "$program_pid"; }
box_or_end() { program_gone || find_new_wayland_window Polinom "$seen"; }
# The floating window on top: the last the workspace lists.
top_window() { swaymsg -t get_tree | jq -r '[.. | objects | select(.type? == "workspace") | .floating_nodes[].id] | last'; }

seen=''
wait_until 30 box_or_end || fail "no box within 30 s"
program_gone && fail "the program ended before its first box: $(tail -n 5 "$work/requests.txt")"
find_new_wayland_window Owner '' || fail "the first box opened before its owner"
owner=$new_window
find_new_wayland_window Polinom "$seen"

owner_toplevel=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Owner")' "$work/requests.txt" | head -n 1 | cut -d. -f1) ||
    fail "the owner's window set no title \"Owner\""
grep -q "xdg_toplevel@[0-9]*\.set_parent($owner_toplevel)" "$work/requests.txt" ||
    fail "no box named its owner ($owner_toplevel) as its parent: $(grep -o 'set_parent(.*)' "$work/requests.txt" | head -n 3)"

# The owner focused by the compositor, as a click on it would: it rises over the box.
wait_until 20 wayland_has_focus "$new_window" || fail "the first box did not get the focus"
swaymsg "[con_id=$owner] focus" >/dev/null || fail "the compositor did not take the request to focus the owner"
box_back() { find_new_wayland_window Polinom '' && wayland_has_focus "$new_window" && [[ $(top_window) == "$new_window" ]]; }
wait_until 10 box_back || fail "the box did not come back over its owner with the focus"

for box in 1 2 3 4 5; do
    ((box == 1)) || { wait_until 30 box_or_end || fail "no box $box within 30 s"; }
    program_gone && fail "the program ended before box $box"
    seen+=" $new_window"
    wayland_close_box "$new_window" "box $box"
done
find_new_wayland_window Polinom "$seen" && fail "a sixth box opened"

swaymsg "[con_id=$owner] kill" >/dev/null || fail "the compositor did not take the request to close the owner"
expect_clean_end "$program_pid" 20 "its window was closed"
program_pid=''
echo "ok: the boxes named their owner as parent; focusing the owner brought its box back on top with the focus; five boxes closed by Enter"
