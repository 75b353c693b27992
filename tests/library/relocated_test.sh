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

for component in Runtime Development; do
    cmake --install "$build_dir" --prefix "$work/installed" --component $component >/dev/null || exit 1
done
mv "$work/installed" "$work/moved"
prefix=$work/moved

failed=0
build_example "$source_dir/examples/console" "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" &&
    check_example "CMake against the moved package" "$work/cmake/build/polinom-console" || failed=1

# pkg-config: the compiler and linker flags of polinom.pc, found by PKG_CONFIG_PATH alone.
pc_dir=$(dirname "$(find "$prefix" -name polinom.pc)")
check_pkg_config_example "pkg-config against the moved package" "$source_dir/examples/console/main.cpp" \
    "$work/pkg-config-example" PKG_CONFIG_PATH="$pc_dir" || failed=1
exit $failed
