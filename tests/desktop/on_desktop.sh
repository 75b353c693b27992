#!/usr/bin/env bash
# Runs a command on the run's desktop (desktop.sh's use_desktop): Wine makes windows only where it
# has a display.
#
#   on_desktop.sh COMMAND...
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
use_desktop || { echo "FAIL: $desktop_error" >&2; exit 1; }
exec "$@"
