#!/usr/bin/env bash
# In-process tests run on a real display of the run's desktop instead of Qt's offscreen platform:
# on X11 (xcb) for its primary selection, which the offscreen platform lacks; on Wayland for the
# widget and the Designer plugin as a program on a Wayland desktop runs them. A skipped test here
# is a failure.
#
#   in_process_on_desktop_test.sh xcb|wayland TEST_PROGRAM GTEST_FILTER
set -euo pipefail

platform=$1
tests=$2
filter=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

use_desktop || { echo "FAIL: $desktop_error" >&2; exit 1; }
export POLINOM_TEST_PLATFORM=$platform
case $platform in
    xcb)
        # In the sanitizer build: the X libraries' own report, silenced by library name.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan-toolkit.supp"
        export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp"
        ;;
    wayland)
        [[ -n ${WAYLAND_DISPLAY:-} ]] || { echo "FAIL: the run's desktop is no Wayland compositor" >&2; exit 1; }
        # In the sanitizer build, no leak check here: Qt 6.4's Wayland platform never frees what
        # its clipboard and primary selection were given (the text a selection offers among it) as
        # the application ends. The same cases run with the leak check on the offscreen platform.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
        ;;
    *)
        echo "FAIL: no platform '$platform' (xcb or wayland)" >&2
        exit 1
        ;;
esac

"$tests" --gtest_filter="$filter" | tee "$work/tests.log"
if grep '^\[  SKIPPED \]' "$work/tests.log" >/dev/null; then
    echo "FAIL: a test was skipped on $platform" >&2
    exit 1
fi
grep '^\[  PASSED  \] [1-9]' "$work/tests.log" >/dev/null || { echo "FAIL: no test ran" >&2; exit 1; }
