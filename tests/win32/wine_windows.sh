# Sourced by the tests that drive a program's windows under Wine in a real X server, after
# x_server.sh and begin_x_test: its message boxes read through MSAA and closed with Enter as a
# person closes them, a window waited for, a pixel of the screen, and the program ended through its
# window. They expect $wine (Wine's loader), $msaa_check (msaa_check.exe) and $work.

msaa() { "$wine" "$msaa_check" "$@" 2>>"$work/msaa.log" | tr -d '\r'; }

box=''
focused_box() { box=$(visible_windows '^Polinom$' | head -n 1); [[ -n $box ]] && has_focus "$box"; }
box_gone() { ! visible_windows '^Polinom$' | grep -qx "$box"; }
# The message is the box's text view (window class TMemo), named by the message itself: an unnamed
# part reads as (none).
box_reads() { msaa box | grep -qxF "part TMemo name: '$1'"; }

# close_boxes MESSAGE...: one box "Polinom" after another, each reading its MESSAGE (line ends
# written \r\n), closed with Enter once it has the focus.
close_boxes() {
    local number=0 message
    for message in "$@"; do
        number=$((number + 1))
        wait_until 30 focused_box || fail "message box $number did not appear with the focus"
        wait_until 10 box_reads "$message" || fail "box $number does not read \"$message\" through MSAA: $(msaa box)"
        # Typed through XTEST after the box has the focus, as a person types it.
        xdotool key Return
        wait_until 10 box_gone || fail "Enter did not close message box $number"
    done
}

# wait_for_window TITLE: waits for the window so titled and leaves its X window in $window.
window=''
window_shown() { window=$(visible_windows "^$1\$" | head -n 1); [[ -n $window ]]; }
wait_for_window() { wait_until 30 window_shown "$1" || fail "the window $1 did not appear"; }

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# close_program TITLE PID: closes the window TITLE through the window manager; the program PID
# must then end, with status 0 and without opening another box on its way out.
close_program() {
    wmctrl -F -c "$1"
    local i
    for ((i = 0; i < 600; i++)); do
        kill -0 "$2" 2>/dev/null || break
        [[ -z $(visible_windows '^Polinom$') ]] || fail "a message box opened after the window was closed"
        sleep 0.05
    done
    kill -0 "$2" 2>/dev/null && fail "the program did not end after its window was closed"
    local status=0
    wait "$2" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
}
