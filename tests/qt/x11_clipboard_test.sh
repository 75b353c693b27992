#!/usr/bin/env bash
# The in-process tests of X11's primary selection, which Qt's offscreen platform lacks, run on
# the xcb platform in a private X server. A skipped test here is a failure.
#
#   x11_clipboard_test.sh TEST_PROGRAM GTEST_FILTER
set -euo pipefail

tests=$1
filter=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_server.sh
source "$here/x_server.sh"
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

start_x_server "$work" || { echo "FAIL: $x_server_error" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export POLINOM_TEST_PLATFORM=xcb

# In the sanitizer build: the X libraries' own report, silenced by library name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan-toolkit.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp"

"$tests" --gtest_filter="$filter" | tee "$work/tests.log"
if grep -q '^\[  SKIPPED \]' "$work/tests.log"; then
    echo "FAIL: a test was skipped on X11" >&2
    exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$work/tests.log" || { echo "FAIL: no test ran" >&2; exit 1; }
