# Sourced by the tests that need a real X server: a bounded wait, a private Xvfb that may share
# the machine with other X servers, a window manager, and what the tests do on their way out.

# wait_until SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

x_server_answers() { xdpyinfo >/dev/null 2>&1; }

# start_x_server WORK_DIR [SCREEN_SIZE]: starts Xvfb, its screen 1280x1024 unless SCREEN_SIZE
# (WIDTHxHEIGHT) says otherwise, on a display number it picks itself (reported on descriptor 3; on
# a busy machine a while before the server answers), waits until it answers,
# and exports DISPLAY and a private XDG_RUNTIME_DIR under WORK_DIR. Sets xvfb_pid; on failure
# returns 1 with the reason in x_server_error.
start_x_server() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 10 test -s "$work/display" || { x_server_error="Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    wait_until 20 x_server_answers || { x_server_error="Xvfb on $DISPLAY does not answer"; return 1; }
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

window_manager_runs() { kill -0 "$openbox_pid" 2>/dev/null && wmctrl -m >/dev/null 2>&1; }

# start_window_manager WORK_DIR: starts openbox on DISPLAY and waits until it answers; one that
# fails to start (it has been seen to lose its display on a loaded machine) is started again.
# Sets openbox_pid; on failure returns 1.
start_window_manager() {
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable >"$1/openbox.log" 2>&1 &
        openbox_pid=$!
        wait_until 10 window_manager_runs && return 0
        kill "$openbox_pid" 2>/dev/null
        wait "$openbox_pid" 2>/dev/null || true
        openbox_pid=''
        sleep 0.5
    done
    return 1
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

accessibility_bus_runs() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# start_accessibility_bus WORK_DIR: a D-Bus session of the test's own (its id in dbus_pid), and on
# it the accessibility bus that Qt and screen readers meet on, which asking for its address starts
# as a child of the session bus; Qt told to serve it. On failure returns 1 with the reason in
# accessibility_error.
start_accessibility_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1/bus" >"$1/dbus.log" 2>&1 &
    dbus_pid=$!
    wait_until 10 test -s "$1/bus" || { accessibility_error="the D-Bus session did not start"; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
    export DBUS_SESSION_BUS_ADDRESS
    wait_until 15 accessibility_bus_runs || { accessibility_error="the accessibility bus did not start"; return 1; }
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# box_closed BOX: the box, titled like $box_title, is no longer on the screen.
box_closed() { ! visible_windows "$box_title" | grep -qx "$1"; }

# press_enter_on BOX: Enter on the box until it is gone. Enter goes to the focused window, so the box
# must have the focus first. The key is typed through XTEST rather than sent to the window: a window
# that closes on the press would make a sent release fail and leave Return held down, dismissing
# every later box by itself.
press_enter_on() {
    local try
    for try in 1 2 3; do
        wait_until 5 has_focus "$1" || return 1
        xdotool key Return
        wait_until 2 box_closed "$1" && return 0
    done
    return 1
}

# begin_x_test SIGNAL PID_VARIABLE...: the frame of every test here. A work folder in $work (kept
# when KEEP_WORK is set); the variables, empty now, for the ids of the processes the test starts,
# which are ended with SIGNAL, first to last, whenever the test ends; and a command that fails where
# no check expects it named with its line, not passed over in silence.
begin_x_test() {
    work=$(mktemp -d)
    x_test_signal=$1
    shift
    x_test_pid_variables=("$@")
    local name
    for name in "$@"; do printf -v "$name" '%s' ''; done
    trap end_x_test EXIT
    trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
}

end_x_test() {
    set +e
    local name pids=()
    for name in "${x_test_pid_variables[@]}"; do pids+=("${!name}"); done
    end_processes "$x_test_signal" "${pids[@]}"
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
