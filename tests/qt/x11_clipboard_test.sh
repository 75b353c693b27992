#!/usr/bin/env bash
# The in-process tests of X11's primary selection, which Qt's offscreen platform lacks, run on
# the xcb platform on the run's desktop. A skipped test here is a failure.
#
#   x11_clipboard_test.sh TEST_PROGRAM GTEST_FILTER
set -euo pipefail

tests=$1
filter=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

use_desktop || { echo "FAIL: $desktop_error" >&2; exit 1; }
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
