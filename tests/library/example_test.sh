#!/usr/bin/env bash
# The console example as a CMake project of its own, given only the installed package's prefix,
# against polinom-cli on the table of example_like_cli_test.py. The package has the Qt window system
# installed, but the example asks for no component: neither Qt nor pkg-config is looked for. And the
# library guide's shortened example, built with pkg-config, prints the same.
#
#   example_test.sh SOURCE_DIR PREFIX POLINOM_CLI WORK_DIR
set -uo pipefail
source_dir=$1 prefix=$2 cli=$3 work=$4
. "$(dirname "$0")/ExampleBuild.sh"

qt_trap "$work-qt-trap"
build_example "$source_dir/examples/console" "$work" -DCMAKE_PREFIX_PATH="$work-qt-trap;$prefix" || exit 1
searched=$(grep -E '^(Qt6|PKG_CONFIG|XCB)[A-Za-z0-9_]*:' "$work/build/CMakeCache.txt")
if [[ -n $searched ]]; then
    echo "FAIL: finding the package without components looked for Qt or pkg-config:"
    echo "$searched"
    exit 1
fi
echo "ok: the example found the package without looking for Qt"
python3 "$source_dir/tests/library/example_like_cli_test.py" "$cli" "$work/build/polinom-console"
status=$?

# The library guide's shortened example (its C++ block under "A complete program"), built with
# pkg-config's flags: it prints what the whole example prints.
guide_example=$work/guide-example.cpp
awk '/^## A complete program$/ { found = 1 } found && /^```$/ && copying { exit }
     copying { print } found && /^```cpp$/ { copying = 1 }' "$source_dir/docs/library.md" >"$guide_example"
pc_dir=$(dirname "$(find "$prefix" -name polinom.pc)")
if [[ ! -s $guide_example ]]; then
    echo "FAIL: docs/library.md has no C++ example to build"
    status=1
else
    check_pkg_config_example "the library guide's lines and pkg-config" "$guide_example" "$work/guide-example" \
        PKG_CONFIG_PATH="$pc_dir" || status=1
fi
exit $status
