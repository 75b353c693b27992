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

expected=$(printf '%s\n' 'Полином 1: 1+2*(x^1)+3*(x^2)' '' 'Полином 2: 4+5*(x^1)+6*(x^2)' '' \
    'Результат:  5+7*(x^1)+9*(x^2)' '' 'status 0')
check() {
    local how=$1 program=$2 actual
    actual=$("$program" 1,2,3 4,5,6; echo "status $?")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: the example built with $how against the moved package printed:"
        echo "$actual"
        return 1
    fi
    echo "ok: the example built with $how against the moved package"
}
failed=0
build_example "$source_dir/examples/console" "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" &&
    check CMake "$work/cmake/build/polinom-console" || failed=1

# pkg-config: the compiler and linker flags of polinom.pc, found by PKG_CONFIG_PATH alone.
pc_dir=$(dirname "$(find "$prefix" -name polinom.pc)")
flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs polinom) ||
    { echo "FAIL: pkg-config does not find polinom"; exit 1; }
echo "pkg-config: $flags"
# shellcheck disable=SC2086 # the flags are words
if c++ -std=c++20 -o "$work/pkg-config-example" "$source_dir/examples/console/main.cpp" $flags; then
    check pkg-config "$work/pkg-config-example" || failed=1
else
    echo "FAIL: the example did not build with pkg-config's flags"
    failed=1
fi
exit $failed
