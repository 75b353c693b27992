#!/usr/bin/env bash
# Started with no display, or with one it cannot reach, and no Qt platform chosen, the program
# says so in one line and ends with status 1, instead of the toolkit's abort.
#
#   no_display_test.sh PROGRAM
set -uo pipefail

failed=0
# expect_line LINE ENV_ARGS...: runs the program under `env ENV_ARGS...`.
expect_line() {
    local expected=$1 output status
    shift
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    if [[ $status -ne 1 || $output != "$expected" ]]; then
        echo "FAIL ($*): status $status, printed: $output"
        failed=1
    else
        echo "PASS: $output"
    fi
}

program=$1
expect_line 'polinom: no display to open a window on (DISPLAY is not set); polinom-cli works without one' \
    -u DISPLAY
# No X server listens on display 64999 (nor on any abstract or TCP socket for it).
expect_line 'polinom: cannot open display :64999; polinom-cli works without one' DISPLAY=:64999
exit $failed
