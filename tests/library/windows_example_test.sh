#!/usr/bin/env bash
# The developer zip of the Windows build (as `make windows-package` makes it), unpacked: the console
# example cross-built against it with the same toolchain (which searches only its own root, so the package is named by Polinom_DIR), run
# under Wine, against the Linux polinom-cli on the table of example_like_cli_test.py.
#
#   windows_example_test.sh SOURCE_DIR BUILD_DIR TOOLCHAIN_FILE LINUX_CLI WINE
set -uo pipefail
source_dir=$1 build_dir=$2 toolchain=$3 linux_cli=$4 wine=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/ExampleBuild.sh"

cmake -DOUTPUT_DIR="$work/zip" -P "$build_dir/polinom-development-zip.cmake" >/dev/null || exit 1
(cd "$work" && cmake -E tar xf zip/*.zip) || exit 1
package=$(echo "$work"/polinom-dev-*)
echo "unpacked: $(basename "$package")"
build_example "$source_dir/examples/console" "$work/example" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DPolinom_DIR="$package/lib/cmake/Polinom" || exit 1
python3 "$source_dir/tests/library/example_like_cli_test.py" "$linux_cli" "$wine" "$work/example/build/polinom-console.exe"
