#!/usr/bin/env bash
# The desktop program on the run's desktop (an X server with a window manager), driven as a person
# would: Enter on each of the five start-up boxes, then the main window is checked, photographed and
# closed through the window manager, and the program must end with status 0 and no further box.
# What a screen reader finds on the desktop's accessibility bus is checked through AT-SPI: the first
# box's text, Form1's text box, its right-click menu.
#
#   real_window_test.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail

program=$1
screenshot_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
readonly box_title='^Polinom$'
readonly form_title='^Form1$'

begin_desktop_test TERM program_pid

program_running() { kill -0 "$program_pid" 2>/dev/null; }

# In the sanitizer build: the X libraries' own report, silenced by library name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan-toolkit.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp"
"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# What the window manager is told of a box: a modal dialog, transient for the program's window,
# whose Motif hints offer neither minimise nor maximise (functions 0x8 and 0x10, decorations 0x20
# and 0x40), and which it may not maximise. (openbox lets no client take away a dialog's minimise
# and so still offers that one.)
box_is_a_dialog() {
    local properties motif functions decorations
    properties=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)
    [[ $properties == *"_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"* ]] || fail "box $2 is no dialog: $properties"
    [[ $properties == *"_NET_WM_STATE(ATOM) = "*_NET_WM_STATE_MODAL* ]] || fail "box $2 is not modal: $properties"
    [[ $properties == *"WM_TRANSIENT_FOR(WINDOW): window id # "* ]] || fail "box $2 belongs to no window: $properties"
    motif=$(grep -o '_MOTIF_WM_HINTS) = .*' <<<"$properties") || fail "box $2 has no Motif hints: $properties"
    IFS=', ' read -r _ _ _ functions decorations _ <<<"$motif"
    (((functions & 0x19) == 0 && (decorations & 0x61) == 0)) ||
        fail "box $2 offers minimise or maximise in its Motif hints: $motif"
    [[ $properties != *_NET_WM_ACTION_MAXIMIZE* ]] || fail "the window manager may maximise box $2: $properties"
}

seen=''
for box in 1 2 3 4 5; do
    new_window=''
    wait_until 15 find_new_window "$box_title" "$seen" || fail "message box $box did not appear"
    seen+=" $new_window"
    ((box > 1)) || box_is_a_dialog "$new_window" "$box"
    # The first box opens as the accessibility bridge starts, the second once it runs.
    case $box in
        1) atspi box Constustor || fail "a screen reader does not read the first box as \"Constustor\"" ;;
        2) atspi box Addition || fail "a screen reader does not read the second box as \"Addition\"" ;;
    esac
    close_box "$new_window" "message box $box"
done

# Whatever opens next: the main window, or a box too many.
new_window=''
box_or_form() { find_new_window "$box_title" "$seen" || find_new_window "$form_title" ''; }
wait_until 15 box_or_form || fail "the main window Form1 did not appear"
[[ $(xdotool getwindowname "$new_window") == Form1 ]] || fail "a sixth message box opened at start-up"
form_window=$new_window

eval "$(xdotool getwindowgeometry --shell "$form_window")"
[[ ${WIDTH}x${HEIGHT} == 870x640 ]] || fail "Form1 is ${WIDTH}x${HEIGHT}, not 870x640"

mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/polinom-real-window.png"

atspi memo Polinom1 || fail "a screen reader does not find Polinom1 as an empty read-only multi-line text"
# A right click in the text box (at 56,192 in Form1, 340x105) opens its menu; Escape closes it.
atspi menu xdotool mousemove --window "$form_window" 150 240 click 3 ||
    fail "the right-click menu of the empty box does not offer Copy and Select All, both disabled"
xdotool key Escape
# Shift+F10 opens the same menu from the keyboard.
atspi menu xdotool key shift+F10 || fail "Shift+F10 does not open the text box's menu"
xdotool key Escape

wmctrl -F -c Form1
ended_without_box() {
    [[ -z $(visible_windows "$box_title") ]] || fail "a message box opened after the window was closed"
    ! program_running
}
wait_until 60 ended_without_box || fail "the program did not end after its window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=''
((status == 0)) || fail "the program ended with status $status"
echo "PASS: five boxes, the first a modal dialog without minimise or maximise hints, Form1 ${WIDTH}x${HEIGHT}, read through AT-SPI, closed with status 0; screenshot $screenshot_dir/polinom-real-window.png"
