#!/usr/bin/env bash
# The calculator example as a CMake project of its own, given only the installed package's prefix
# (its .ui file compiled by uic against the installed widget's header), then typed into in a real X
# server by calculator_window_test.sh and listened to with Orca by calculator_screen_reader_test.sh.
#
#   calculator_test.sh SOURCE_DIR PREFIX WORK_DIR SCREENSHOT_DIR
set -uo pipefail
source_dir=$1 prefix=$2 work=$3 screenshot_dir=$4
. "$(dirname "$0")/ExampleBuild.sh"

build_example "$source_dir/examples/calculator" "$work" -DCMAKE_PREFIX_PATH="$prefix" || exit 1
bash "$source_dir/tests/qt/calculator_window_test.sh" "$work/build/polinom-calculator" "$screenshot_dir" || exit 1
bash "$source_dir/tests/qt/calculator_screen_reader_test.sh" "$work/build/polinom-calculator"
