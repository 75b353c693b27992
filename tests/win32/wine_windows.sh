# Sourced by the tests that drive a program's windows under Wine on the run's desktop, after
# desktop.sh and begin_desktop_test: what a Windows screen reader reads through MSAA, message boxes
# closed with Enter as a person closes them, a window waited for, a pixel of the screen, and the
# program ended through its window. They expect $wine (Wine's loader), $msaa_check (msaa_check.exe)
# and $work.

# wine_read LOG PROGRAM [ARGUMENT...]: what the reader PROGRAM prints in one run, its line ends
# made \n, its status kept. A run that ends with another status than 0 is logged in LOG with what it
# wrote (the readers' output is unbuffered, so a run that dies says how far it got).
wine_read() {
    local log=$1 output status=0
    shift
    output=$("$wine" "$@" 2>>"$log") || status=$?
    ((status == 0)) || echo "$(basename "$1") ${*:2} ended with status $status after writing: $output" >>"$log"
    [[ -z $output ]] || printf '%s\n' "${output//$'\r'/}"
    return "$status"
}

# msaa COMMAND [ARGUMENT...]: what msaa_check.exe reads, in one run.
msaa() { wine_read "$work/msaa.log" "$msaa_check" "$@"; }

box=''
focused_box() { box=$(visible_windows '^Polinom$' | head -n 1); [[ -n $box ]] && has_focus "$box"; }
# box_shows MESSAGE: one read of the open box finds its text view (window class TMemo) named by
# MESSAGE (an unnamed part reads as (none)) and, with boxes_owner set to a window's title, the box
# standing over that window. The read is left in $box_read.
boxes_owner=''
box_read=''
box_shows() {
    box_read=$(msaa box) || return 1
    grep -xF "part TMemo name: '$1'" <<<"$box_read" >/dev/null || return 1
    [[ -z $boxes_owner ]] || grep -xF "box owner: '$boxes_owner'" <<<"$box_read" >/dev/null
}

# close_boxes MESSAGE...: one box "Polinom" after another, each reading its MESSAGE (line ends
# written \r\n), closed with Enter once it has the focus.
close_boxes() {
    local number=0 message
    for message in "$@"; do
        number=$((number + 1))
        wait_until 30 focused_box || fail "message box $number did not appear with the focus"
        wait_until 10 box_shows "$message" ||
            fail "box $number does not read \"$message\"${boxes_owner:+ over the window $boxes_owner} through MSAA: $box_read"
        close_box "$box" "message box $number"
    done
}

# wait_for_window TITLE: waits for the window so titled and leaves its X window in $window.
window=''
window_shown() { window=$(visible_windows "^$1\$" | head -n 1); [[ -n $window ]]; }
wait_for_window() { wait_until 30 window_shown "$1" || fail "the window $1 did not appear"; }

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# close_program TITLE PID: closes the window TITLE through the window manager; the program PID
# must then end, with status 0 and without opening another box on its way out.
program_ended_without_box() {
    [[ -z $(visible_windows '^Polinom$') ]] || fail "a message box opened after the window was closed"
    ! kill -0 "$1" 2>/dev/null
}
close_program() {
    wmctrl -F -c "$1"
    wait_until 30 program_ended_without_box "$2" || fail "the program did not end after its window was closed"
    local status=0
    wait "$2" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
}
