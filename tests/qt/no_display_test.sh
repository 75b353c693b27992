#!/usr/bin/env bash
# Started with a display it cannot use, the program says so in one line and ends with status 1,
# instead of the toolkit's abort: no display, one it cannot reach, a Wayland display that does not
# answer, a Qt platform that cannot start.
#
#   no_display_test.sh PROGRAM
set -uo pipefail

program=$1
tail='; polinom-cli works without one'
not_set="polinom: no display to open a window on (DISPLAY is not set)$tail"
# No X server listens on display 64999 (nor on any abstract or TCP socket for it), and no Wayland
# compositor on wayland-64999.
unreachable="polinom: cannot open display :64999$tail"

# One case a line: NAME|EXPECTED LINE|ENVIRONMENT (VAR=VALUE ..., run with every display variable
# unset first, and the session's type).
cases=(
  "no DISPLAY|$not_set|"
  "unreachable DISPLAY|$unreachable|DISPLAY=:64999"
  "Wayland display only|polinom: no display to open a window on (DISPLAY is not set, and the Wayland display wayland-64999 does not answer)$tail|WAYLAND_DISPLAY=wayland-64999"
  "Wayland session|polinom: no display to open a window on (DISPLAY is not set, and the Wayland display wayland-0 does not answer)$tail|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=/nonexistent"
  "Wayland display and unreachable DISPLAY|$unreachable|WAYLAND_DISPLAY=wayland-64999 DISPLAY=:64999"
  "xcb without DISPLAY|$not_set|QT_QPA_PLATFORM=xcb"
  "xcb with arguments, unreachable DISPLAY|$unreachable|QT_QPA_PLATFORM=xcb:foo=1 DISPLAY=:64999"
  "wayland platform|polinom: the Qt platform 'wayland' cannot start$tail|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-64999"
  "unknown platform|polinom: the Qt platform 'no-such-platform' cannot start$tail|QT_QPA_PLATFORM=no-such-platform"
  "wayland then xcb without DISPLAY|polinom: the Qt platform 'wayland;xcb' cannot start$tail|QT_QPA_PLATFORM=wayland;xcb"
)

# The runtime folder every session has, where Wayland clients look for the compositor's socket.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r name expected environment <<<"$row"
  # shellcheck disable=SC2086  # the environment splits into its assignments
  output=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" $environment "$program" 2>&1)
  status=$?
  if [[ $status -ne 1 || $output != "$expected" ]]; then
    echo "FAIL ($name): status $status, printed: $output"
    failed=1
  else
    echo "PASS ($name): $output"
  fi
done
exit $failed
