#!/usr/bin/env bash
# The installed headers (tests/library/headers) built by each compiler a program may use, GCC and
# clang, all together in two orders, with -Wall -Wextra -Wpedantic -Werror; and each alone, by GCC
# (what a header fails to include is the same for both: they read the same standard library).
#
#   headers_test.sh SOURCE_DIR PREFIX
set -uo pipefail
source_dir=$1 prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for compiler in g++ clang++; do
    alone=$([[ $compiler == g++ ]] && echo ON || echo OFF)
    if ! cmake -S "$source_dir/tests/library/headers" -B "$work/$compiler" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
            -DCMAKE_CXX_COMPILER="$compiler" -DALONE="$alone" >"$work/$compiler-configure.log" 2>&1; then
        echo "FAIL: the header checks do not configure with $compiler:"
        cat "$work/$compiler-configure.log"
        failed=1
        continue
    fi
    if ! cmake --build "$work/$compiler" -j2 -- -k 0 >"$work/$compiler-build.log" 2>&1; then
        echo "FAIL: installed headers do not build with $compiler:"
        grep -E 'error|FAILED' "$work/$compiler-build.log" | head -40
        failed=1
        continue
    fi
    count=$(grep -c '^#include' "$work/$compiler/all_in_order.cpp")
    echo "ok: $count installed headers build with $compiler, all in two orders$([[ $alone == ON ]] && echo ' and each alone')"
done
exit "$failed"
