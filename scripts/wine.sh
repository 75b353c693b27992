#!/usr/bin/env bash
# Prepares Wine for the Windows tests and runs a command beside it:
#
#   wine.sh PREFIX_DIR COMMAND...
#
# The prefix (Wine's Windows folder) is made once under PREFIX_DIR, without the Mono and Gecko
# installers it would otherwise offer; its server is started first and kept running, with every
# descriptor away from the caller's, so that each program after it starts at once and no server
# holds a test's output pipe open. COMMAND then runs with WINEPREFIX set and Wine's own messages
# silenced, and without Wine's menu builder, which would turn a program's Start-menu shortcuts into
# entries of this machine's desktop menu; the server is stopped after it.
set -euo pipefail
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
shift
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINE=/usr/lib/wine/wine64
[[ -x $WINE ]] || { echo "wine.sh: $WINE is missing (Debian package wine64)" >&2; exit 2; }
start_server() {
    # A server already running for this prefix serves as well.
    wineserver -p </dev/null >/dev/null 2>&1 || true
    # Without its desktop process: that one draws on the display it was started beside, and every
    # window of the session goes there; the first program that makes a window starts it beside its own.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;explorer.exe=d" "$WINE" cmd /c exit </dev/null >/dev/null 2>&1 || {
        echo "wine.sh: Wine did not start in $prefix" >&2
        wineserver -k </dev/null >/dev/null 2>&1 || true
        exit 2
    }
}
made=$([[ -e $prefix/system.reg ]] || echo yes)
start_server
if [[ -n $made ]]; then
    # Making the prefix, which runs without a display, leaves the session a screen of 1024x768 for
    # as long as its server lives (a form larger than that is cut to it): a new server starts
    # without it.
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    start_server
fi
status=0
"$@" || status=$?
wineserver -k </dev/null >/dev/null 2>&1 || true
exit "$status"
