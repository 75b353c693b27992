#!/usr/bin/env bash
# Started with no display and no Qt platform chosen, the program says so in one line and ends
# with status 1, instead of the toolkit's abort.
#
#   no_display_test.sh PROGRAM
set -uo pipefail

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
expected='polinom: no display to open a window on (DISPLAY is not set); polinom-cli works without one'
[[ $status -eq 1 ]] || { echo "FAIL: status $status, not 1"; exit 1; }
[[ $output == "$expected" ]] || { echo "FAIL: printed: $output"; exit 1; }
echo "PASS: $output"
