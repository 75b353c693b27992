# What the tests on the run's Wayland compositor (sway) look at and do: its windows from its tree,
# keys typed through the virtual-keyboard protocol as a person types them. Sourced after
# desktop.sh.

# begin_wayland_test SIGNAL PID_VARIABLE...: begin_desktop_test on the run's compositor, whose
# windows a failure lists.
begin_wayland_test() {
    begin_desktop_test "$@"
    [[ -n ${WAYLAND_DISPLAY:-} ]] || fail "the run's desktop is no Wayland compositor"
    x_test_details() { echo "the compositor's windows: $(wayland_windows | tr '\n' ';')"; }
}

# wayland_windows: the compositor's windows, one line each: id, application id, focused (true or
# false), title. (jq rather than a Python script: it starts in a fraction of the time, and the
# waits ask for the tree many times a second.)
wayland_windows() {
    swaymsg -t get_tree | jq -r '.. | objects | select(has("shell")) | "\(.id) \(.app_id) \(.focused) \(.name)"'
}

# find_new_wayland_window TITLE SEEN_IDS: sets new_window to the id of a window so titled that is
# not among SEEN_IDS; fails when there is none (yet).
find_new_wayland_window() {
    local id app focused title
    while read -r id app focused title; do
        [[ $title == "$1" && " $2 " != *" $id "* ]] && { new_window=$id; return 0; }
    done < <(wayland_windows)
    return 1
}

wayland_window_exists() { wayland_windows | grep "^$1 " >/dev/null; }
wayland_window_gone() { ! wayland_window_exists "$1"; }
wayland_has_focus() { wayland_windows | grep "^$1 [^ ]* true " >/dev/null; }

# wayland_keys KEY...: the keys typed once, each named as xdotool names them (Return, ctrl+a,
# shift+F10): the modifiers before the + held down around the last name's key.
wayland_keys() {
    local chord parts modifier arguments=()
    for chord in "$@"; do
        IFS=+ read -ra parts <<<"$chord"
        for modifier in "${parts[@]:0:${#parts[@]}-1}"; do arguments+=(-M "$modifier"); done
        arguments+=(-k "${parts[-1]}")
        for modifier in "${parts[@]:0:${#parts[@]}-1}"; do arguments+=(-m "$modifier"); done
    done
    wtype "${arguments[@]}"
}

# wayland_press_on WINDOW KEY...: the keys (as wayland_keys names them), typed once, when WINDOW
# has the keyboard's focus; fails, pressing nothing, when it does not get it within 20 seconds.
wayland_press_on() {
    local window=$1
    shift
    wait_until 20 wayland_has_focus "$window" || return 1
    wayland_keys "$@"
}

# wayland_close_box BOX DESCRIPTION: Enter, once, on the box BOX once it has the focus; the box must
# then be gone within 10 seconds.
wayland_close_box() {
    wayland_press_on "$1" Return || fail "$2 did not get the focus: $(wayland_windows)"
    wait_until 10 wayland_window_gone "$1" || fail "Enter did not close $2"
}
