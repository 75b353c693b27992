#!/usr/bin/env bash
# Writes the ABI baseline of the shared libraries (packaging/library/abi/*.abi) from a build with
# debugging information: done on purpose, when a release changes the interface (2.0 and its
# SONAME), never to make the check pass. `make abi-baseline` builds the libraries first.
#
#   abi-baseline.sh BUILD_DIR
set -euo pipefail
build_dir=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
. "$source_dir/tests/library/Abi.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

abi_headers "$build_dir" "$work"
for library in "${abi_libraries[@]}"; do
    abidw "${abi_dump_options[@]}" --suppressions "$abi_suppressions" --headers-dir "$work/include" "$build_dir/lib/$library.so.1" \
        >"$source_dir/packaging/library/abi/$library.abi"
    echo "wrote packaging/library/abi/$library.abi"
done
