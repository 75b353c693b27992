#!/usr/bin/env bash
# The console example as a CMake project of its own, given only the installed package's prefix,
# against polinom-cli on the table of example_like_cli_test.py.
#
#   example_test.sh SOURCE_DIR PREFIX POLINOM_CLI WORK_DIR
set -uo pipefail
source_dir=$1 prefix=$2 cli=$3 work=$4
. "$(dirname "$0")/ExampleBuild.sh"

build_example "$source_dir/examples/console" "$work" -DCMAKE_PREFIX_PATH="$prefix" || exit 1
python3 "$source_dir/tests/library/example_like_cli_test.py" "$cli" "$work/build/polinom-console"
