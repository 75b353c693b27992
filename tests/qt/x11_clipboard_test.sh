#!/usr/bin/env bash
# The in-process tests of X11's primary selection, which Qt's offscreen platform lacks, run on
# the xcb platform in a private X server. A skipped test here is a failure.
#
#   x11_clipboard_test.sh TEST_PROGRAM GTEST_FILTER
set -euo pipefail

tests=$1
filter=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=''

cleanup() {
    set +e
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# wait_until SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# The server picks a free display number itself and reports it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_until 10 test -s "$work/display" || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
wait_until 10 xdpyinfo >/dev/null 2>&1 || { echo "FAIL: the X server does not answer" >&2; exit 1; }
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export POLINOM_TEST_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# In the sanitizer build: the X libraries' own report, silenced by library name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan-toolkit.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp"

"$tests" --gtest_filter="$filter" | tee "$work/tests.log"
if grep -q '^\[  SKIPPED \]' "$work/tests.log"; then
    echo "FAIL: a test was skipped on X11" >&2
    exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$work/tests.log" || { echo "FAIL: no test ran" >&2; exit 1; }
