# Sourced by the tests that run on the test run's one desktop (session.sh starts it, CTest's fixture
# "desktop"), and by session.sh itself: the one bounded wait, the desktop taken from the file that
# names it, keys pressed as a person presses them, what a screen reader finds through AT-SPI, and
# what a test does on its way out.

desktop_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# wait_until SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds; fails when SECONDS
# have passed first.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

x_server_answers() { xdpyinfo >/dev/null 2>&1; }
compositor_answers() { swaymsg -t get_version >/dev/null 2>&1; }
# process_runs PID: PID runs, and is not a zombie that no one has reaped yet.
process_runs() { [[ $(ps -o stat= -p "$1" 2>/dev/null) == [^Z]* ]]; }

# thread_stacks PID: where each thread of PID is, for a program that does not end as it should.
thread_stacks() {
    timeout 60 gdb -p "$1" -batch -nx -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' || echo "(no stacks)"
}

# expect_clean_end PID SECONDS WHAT: the test's program PID ends within SECONDS of WHAT (else the
# test fails with where its threads wait), with status 0.
expect_clean_end() {
    local pid=$1 status=0
    pid_ended() { ! process_runs "$pid"; }
    wait_until "$2" pid_ended ||
        fail "the program still runs $2 s after $3; where its threads wait: $(thread_stacks "$pid")"
    wait "$pid" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
}

# end_tree PID [SIGNAL]: ends PID and, first, the processes it started (a session bus starts the
# accessibility bus's launcher, which starts a bus of its own, which starts the registry).
end_tree() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do end_tree "$child" "${2:-TERM}"; done
    kill -"${2:-TERM}" "$1" 2>/dev/null || true
}

# end_processes SIGNAL PID...: ends each PID that is set, with its process tree, and reaps it.
end_processes() {
    local signal=$1 pid
    shift
    for pid in "$@"; do
        [[ -n $pid ]] || continue
        end_tree "$pid" "$signal"
        wait "$pid" 2>/dev/null
    done
    return 0
}

# use_desktop: the X server, window manager, D-Bus session and accessibility bus of this run, or
# its Wayland compositor, from the file that POLINOM_DESKTOP names (CTest sets it for the tests that
# need the fixture "desktop" or "wayland"). On failure returns 1 with the reason in desktop_error.
use_desktop() {
    if [[ -z ${POLINOM_DESKTOP:-} || ! -r $POLINOM_DESKTOP ]]; then
        desktop_error="no desktop for this run: POLINOM_DESKTOP='${POLINOM_DESKTOP:-}' names no file"
        desktop_error+=" (ctest starts one; by hand: bash tests/desktop/session.sh start DIR, then POLINOM_DESKTOP=DIR/session.env)"
        return 1
    fi
    # shellcheck source=/dev/null
    source "$POLINOM_DESKTOP"
    if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
        compositor_answers || { desktop_error="the run's compositor on $WAYLAND_DISPLAY does not answer"; return 1; }
    else
        x_server_answers || { desktop_error="the run's X server on $DISPLAY does not answer"; return 1; }
    fi
}

# begin_desktop_test SIGNAL PID_VARIABLE...: the frame of every test on the desktop. The run's
# desktop taken; a work folder in $work (kept when KEEP_WORK is set); the variables, empty now, for
# the ids of the processes the test starts, which are ended with SIGNAL, first to last, whenever the
# test ends; and a command that fails where no check expects it named with its line, not passed over
# in silence.
begin_desktop_test() {
    work=$(mktemp -d)
    desktop_test_signal=$1
    shift
    desktop_test_pid_variables=("$@")
    local name
    for name in "$@"; do printf -v "$name" '%s' ''; done
    trap end_desktop_test EXIT
    trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
    use_desktop || fail "$desktop_error"
}

# A test that changes the desktop (an output's scale) defines desktop_test_cleanup to put it back
# however it ends.
end_desktop_test() {
    set +e
    if declare -F desktop_test_cleanup >/dev/null; then desktop_test_cleanup; fi
    local name pids=()
    for name in "${desktop_test_pid_variables[@]}"; do pids+=("${!name}"); done
    end_processes "$desktop_test_signal" "${pids[@]}"
    [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"
}

# fail MESSAGE: ends the test with MESSAGE, what x_test_details tells (where a test defines it),
# and the logs of its work folder.
fail() {
    echo "FAIL: $*" >&2
    if declare -F x_test_details >/dev/null; then x_test_details >&2; fi
    show_logs "$work"
    exit 1
}

# show_logs DIR: the last lines of each log in DIR that is not empty, on standard error.
show_logs() {
    local log
    for log in "$1"/*.log; do
        [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
    done
    return 0
}

# visible_windows TITLE_PATTERN: the visible windows so titled. xdotool's search can die on a window
# that closes while it looks: an empty answer is then asked again by the caller's wait.
visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# find_new_window TITLE_PATTERN SEEN_IDS: sets new_window to a visible window so titled that is not
# among the ids in SEEN_IDS; fails when there is none (yet).
find_new_window() {
    local id
    for id in $(visible_windows "$1"); do
        [[ " $2 " == *" $id "* ]] || { new_window=$id; return 0; }
    done
    return 1
}

# press_on WINDOW KEY...: the keys, typed once through XTEST as a person types them, once WINDOW has
# the keyboard's focus; fails, pressing nothing, when it does not get it within 20 seconds. (XTEST
# rather than a key sent to the window: a window that closes on the press would make a sent release
# fail and leave the key held down.)
press_on() {
    local window=$1
    shift
    wait_until 20 has_focus "$window" || return 1
    xdotool key "$@"
}

# close_box BOX DESCRIPTION: Enter, once, on the box titled "Polinom" whose window is BOX, once it has
# the focus; the box must then be gone within 10 seconds.
box_closed() { ! visible_windows '^Polinom$' | grep -x "$1" >/dev/null; }
close_box() {
    press_on "$1" Return || fail "$2 did not get the focus"
    wait_until 10 box_closed "$1" || fail "Enter did not close $2"
}

# atspi CHECK ARGS...: what a screen reader finds, looked for until it holds or ATSPI_TIMEOUT
# seconds (20 unless set) have passed (atspi_check.py).
atspi() {
    local seconds=${ATSPI_TIMEOUT:-20}
    TIMEOUT=$seconds timeout $((seconds + 10)) /usr/bin/python3 "$desktop_tests/qt/atspi_check.py" "$@" \
        2>>"$work/atspi-check.log"
}
