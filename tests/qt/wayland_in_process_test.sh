#!/usr/bin/env bash
# In-process tests on Qt's Wayland platform, on the run's compositor: the widget and the Designer
# plugin as a program on a Wayland desktop runs them. A skipped test here is a failure.
#
#   wayland_in_process_test.sh TEST_PROGRAM GTEST_FILTER
set -euo pipefail

tests=$1
filter=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

use_desktop || { echo "FAIL: $desktop_error" >&2; exit 1; }
[[ -n ${WAYLAND_DISPLAY:-} ]] || { echo "FAIL: the run's desktop is no Wayland compositor" >&2; exit 1; }
export POLINOM_TEST_PLATFORM=wayland

# In the sanitizer build, no leak check here: Qt 6.4's Wayland platform never frees what its
# clipboard and primary selection were given (the text a selection offers among it) as the
# application ends. The same cases run with the leak check on the offscreen platform.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$tests" --gtest_filter="$filter" | tee "$work/tests.log"
if grep -q '^\[  SKIPPED \]' "$work/tests.log"; then
    echo "FAIL: a test was skipped on Wayland" >&2
    exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$work/tests.log" || { echo "FAIL: no test ran" >&2; exit 1; }
