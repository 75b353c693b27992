#!/usr/bin/env bash
# Runs a command beside a private X server: Wine makes windows only where it has a display.
#
#   with_x_server.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../qt/x_server.sh
source "$here/../qt/x_server.sh"
work=$(mktemp -d)
xvfb_pid=''
cleanup() {
    end_processes TERM "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
start_x_server "$work" || { echo "FAIL: $x_server_error" >&2; exit 1; }
"$@"
