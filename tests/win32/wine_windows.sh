# Sourced by the tests that drive a program's windows under Wine on the run's desktop, after
# desktop.sh and begin_desktop_test: what a Windows screen reader reads through MSAA, message boxes
# closed with Enter as a person closes them, a window waited for, a pixel of the screen, and the
# program ended through its window. They expect $wine (Wine's loader), $msaa_check (msaa_check.exe)
# and $work.

# msaa COMMAND [ARGUMENT...]: what msaa_check.exe reads, in one run.
msaa() { "$wine" "$msaa_check" "$@" 2>>"$work/msaa.log" | tr -d '\r'; }

box=''
focused_box() { box=$(visible_windows '^Polinom$' | head -n 1); [[ -n $box ]] && has_focus "$box"; }
# The message is the box's text view (window class TMemo), named by the message itself: an unnamed
# part reads as (none).
box_reads() { msaa box | grep -xF "part TMemo name: '$1'" >/dev/null; }

# close_boxes MESSAGE...: one box "Polinom" after another, each reading its MESSAGE (line ends
# written \r\n), closed with Enter once it has the focus. With boxes_owner set to a window's title,
# each box must also stand over that window.
boxes_owner=''
close_boxes() {
    local number=0 message
    for message in "$@"; do
        number=$((number + 1))
        wait_until 30 focused_box || fail "message box $number did not appear with the focus"
        wait_until 10 box_reads "$message" || fail "box $number does not read \"$message\" through MSAA: $(msaa box)"
        if [[ -n $boxes_owner ]]; then
            local read
            read=$(msaa box)
            grep -xF "box owner: '$boxes_owner'" <<<"$read" >/dev/null ||
                fail "box $number (\"$message\") does not stand over the window $boxes_owner: $read"
        fi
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
