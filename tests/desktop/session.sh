#!/usr/bin/env bash
# The one desktop of a test run, which CTest's fixture "desktop" starts before the first test that
# needs it and stops after the last: an X server (Xvfb, on a display number it picks itself), the
# openbox window manager, and with --accessibility a D-Bus session and on it the accessibility bus
# that Qt and screen readers meet on. With --wayland (the fixture "wayland") it is instead a
# Wayland compositor, sway, headless and without Xwayland. Each is started once and waited for until
# it answers, within a bound; what the tests need to reach them is written to FOLDER/session.env,
# which desktop.sh's use_desktop reads. Everything the session keeps (logs, runtime folder, the
# settings of the services the bus starts) stays in FOLDER.
#
#   session.sh start FOLDER [--screen WIDTHxHEIGHT] [--accessibility] [--wayland]
#   session.sh stop FOLDER
set -euo pipefail
command=$1 folder=$2
shift 2
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"

stop() {
    [[ -r $folder/pids ]] || return 0
    local pid
    rm -f "$folder/session.env"
    # The window manager first, then the buses, then the X server they were started on.
    for pid in $(cat "$folder/pids"); do end_tree "$pid"; done
    process_gone() { ! process_runs "$1"; }
    for pid in $(cat "$folder/pids"); do
        wait_until 10 process_gone "$pid" || { echo "session.sh: process $pid did not end on SIGTERM" >&2; end_tree "$pid" KILL; }
    done
    rm -f "$folder/pids"
}

# failed REASON: the session's logs and REASON; what was started is stopped again.
failed() {
    echo "session.sh: $*" >&2
    show_logs "$folder"
    stop
    exit 1
}

# started PID: PID is ended when the session stops (in the reverse order of starting).
started() { echo "$1 $(cat "$folder/pids" 2>/dev/null)" >"$folder/pids.new" && mv "$folder/pids.new" "$folder/pids"; }

start() {
    local screen=1280x1024 accessibility='' wayland=''
    while (($#)); do
        case $1 in
            --screen) screen=$2; shift 2 ;;
            --accessibility) accessibility=yes; shift ;;
            --wayland) wayland=yes; shift ;;
            *) echo "session.sh: unknown option $1" >&2; exit 2 ;;
        esac
    done
    # A session left by a run that did not end (its cleanup never ran) is stopped first.
    stop
    rm -rf "$folder"
    mkdir -p "$folder/home"
    mkdir -m 700 "$folder/runtime"
    # The services the session bus starts keep their settings here, not in the user's home.
    export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_DATA_HOME=$folder/home/.local/share
    export XDG_CACHE_HOME=$folder/home/.cache XDG_RUNTIME_DIR=$folder/runtime
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
    if [[ -n $wayland ]]; then
        start_compositor "$screen" "$accessibility"
        return
    fi

    # Each in a session of its own, every descriptor away from CTest's, so that the test that starts
    # them ends at once and what it started lives on.
    setsid Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$folder/display" </dev/null \
        >"$folder/xvfb.log" 2>&1 &
    started $!
    wait_until 10 test -s "$folder/display" || failed "Xvfb did not report its display"
    export DISPLAY=":$(head -n 1 "$folder/display")"
    # Xvfb reports its display once it listens; openbox started before it answers loses it.
    wait_until 20 x_server_answers || failed "Xvfb on $DISPLAY does not answer"

    setsid openbox --sm-disable </dev/null >"$folder/openbox.log" 2>&1 &
    local openbox_pid=$!
    started "$openbox_pid"
    # Until it answers, or has ended.
    window_manager_settled() { ! process_runs "$openbox_pid" || wmctrl -m >/dev/null 2>&1; }
    wait_until 20 window_manager_settled && process_runs "$openbox_pid" || failed "openbox did not start on $DISPLAY"

    local names=(DISPLAY XDG_RUNTIME_DIR)
    [[ -z $accessibility ]] || start_accessibility_bus
    local name
    for name in "${names[@]}"; do printf 'export %s=%q\n' "$name" "${!name}"; done >"$folder/session.env.new"
    echo 'unset WAYLAND_DISPLAY QT_QPA_PLATFORM' >>"$folder/session.env.new"
    mv "$folder/session.env.new" "$folder/session.env"
    echo "desktop on $DISPLAY (${screen})${accessibility:+ with a D-Bus session and accessibility bus}: $folder/session.env"
}

# start_accessibility_bus: a D-Bus session and on it the accessibility bus, which the programs
# started later reach through the names it adds to the array names.
start_accessibility_bus() {
    setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$folder/bus" </dev/null \
        >"$folder/dbus.log" 2>&1 &
    started $!
    wait_until 10 test -s "$folder/bus" || failed "the D-Bus session did not report its address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus")
    export DBUS_SESSION_BUS_ADDRESS
    # Asking for its address starts the accessibility bus, as a child of the session bus.
    accessibility_bus_runs() {
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    }
    wait_until 20 accessibility_bus_runs || failed "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    names+=(DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON)
}

# start_compositor WIDTHxHEIGHT ACCESSIBILITY: sway on one headless output, its windows floating as
# a desktop's are, with no X server at all; with ACCESSIBILITY not empty, the accessibility bus too. sway refuses to run as root: there it runs as nobody, in a runtime
# folder of that user's, and the clients, which keep a runtime folder of their own, reach its socket
# by its whole path.
start_compositor() {
    local compositor_runtime=$folder/compositor-runtime as_user=()
    mkdir -m 700 "$compositor_runtime"
    printf '%s\n' 'xwayland disable' "output HEADLESS-1 resolution $1" \
        'for_window [app_id=".*"] floating enable' >"$folder/sway.conf"
    if [[ $(id -u) == 0 ]]; then
        chown nobody "$compositor_runtime" "$folder/home"
        as_user=(runuser -u nobody --)
    fi
    setsid "${as_user[@]}" env -i PATH="$PATH" HOME="$folder/home" XDG_RUNTIME_DIR="$compositor_runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$folder/sway.conf" \
        </dev/null >"$folder/sway.log" 2>&1 &
    started $!
    compositor_socket() { compgen -G "$compositor_runtime/wayland-*[0-9]" >/dev/null && compgen -G "$compositor_runtime/sway-ipc.*.sock" >/dev/null; }
    wait_until 20 compositor_socket || failed "sway made no Wayland socket"
    WAYLAND_DISPLAY=$(compgen -G "$compositor_runtime/wayland-*[0-9]" | head -n 1)
    SWAYSOCK=$(compgen -G "$compositor_runtime/sway-ipc.*.sock" | head -n 1)
    export WAYLAND_DISPLAY SWAYSOCK
    wait_until 20 compositor_answers || failed "sway on $WAYLAND_DISPLAY does not answer"
    # A keyboard for the whole session. A seat with no keyboard gains one with each wtype that
    # types and loses it when wtype ends; the clients bind it only after a round trip, by which
    # time the keys have gone by, unseen. With one held here, every later wtype's keys arrive.
    setsid wtype -s 2000000000 </dev/null >"$folder/keyboard.log" 2>&1 &
    started $!
    seat_has_keyboard() { swaymsg -t get_inputs | grep '"type": "keyboard"' >/dev/null; }
    wait_until 20 seat_has_keyboard || failed "sway's seat has no keyboard"
    local names=(WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR) name
    [[ -z $2 ]] || start_accessibility_bus
    for name in "${names[@]}"; do printf 'export %s=%q\n' "$name" "${!name}"; done >"$folder/session.env.new"
    echo 'unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE' >>"$folder/session.env.new"
    mv "$folder/session.env.new" "$folder/session.env"
    echo "Wayland compositor on $WAYLAND_DISPLAY (${1})${2:+ with a D-Bus session and accessibility bus}: $folder/session.env"
}

case $command in
    start) start "$@" ;;
    stop) stop ;;
    *) echo "usage: session.sh start|stop FOLDER [--screen WIDTHxHEIGHT] [--accessibility] [--wayland]" >&2; exit 2 ;;
esac
