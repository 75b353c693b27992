#!/usr/bin/env bash
# The installed library moved to another folder after installing still serves: the console example
# built against it with CMake, and with pkg-config, runs and prints the example's result.
#
#   relocated_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1 build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/ExampleBuild.sh"

cmake --install "$build_dir" --prefix "$work/installed" --component Development >/dev/null || exit 1
mv "$work/installed" "$work/moved"
prefix=$work/moved

failed=0
build_example "$source_dir/examples/console" "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" &&
    check_example "CMake against the moved package" "$work/cmake/build/polinom-console" || failed=1

# pkg-config: the compiler and linker flags of polinom.pc, found by PKG_CONFIG_PATH alone.
pc_dir=$(dirname "$(find "$prefix" -name polinom.pc)")
flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs polinom) ||
    { echo "FAIL: pkg-config does not find polinom"; exit 1; }
echo "pkg-config: $flags"
# shellcheck disable=SC2086 # the flags are words
if c++ -std=c++20 -o "$work/pkg-config-example" "$source_dir/examples/console/main.cpp" $flags; then
    check_example "pkg-config against the moved package" "$work/pkg-config-example" || failed=1
else
    echo "FAIL: the example did not build with pkg-config's flags"
    failed=1
fi
exit $failed
