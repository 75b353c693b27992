#!/usr/bin/env bash
# The shared libraries just built keep the interface of 1.0: abidiff compares each with its
# baseline (packaging/library/abi/), the types of the installed headers only. A public class whose
# layout changed, a function gone or changed, an exported symbol hidden fails; an added function
# does not, as programs built against 1.0 still run. A baseline is refreshed on purpose with
# `make abi-baseline`.
#
#   abi_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1 build_dir=$2
. "$source_dir/tests/library/Abi.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

abi_headers "$build_dir" "$work" || { echo "FAIL: the headers do not install"; exit 1; }
failed=0
for library in "${abi_libraries[@]}"; do
    baseline=$source_dir/packaging/library/abi/$library.abi
    abidiff --no-added-syms --suppressions "$abi_suppressions" --headers-dir1 "$work/include" --headers-dir2 "$work/include" \
        "$baseline" "$build_dir/lib/$library.so.1" >"$work/$library.diff" 2>&1
    status=$?
    if ((status == 0)); then
        echo "ok: $library.so.1 keeps the interface of its baseline"
    else
        # abidiff's status is a set of bits: 1 error, 2 usage, 4 a change, 8 an incompatible one.
        echo "FAIL: $library.so.1 differs from $baseline (abidiff status $status):"
        cat "$work/$library.diff"
        failed=1
    fi
done
exit $failed
