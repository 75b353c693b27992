#!/usr/bin/env bash
# The installed polinom-cli on the README's example prints its result and ends with status 0.
#
#   cli_example_test.sh ROOT
set -uo pipefail
root=$1
expected=$(printf '%s\n' 'Полином 1: 1+2*(x^1)+3*(x^2)' '' 'Полином 2: 4+5*(x^1)+6*(x^2)' '' \
    'Результат:  5+7*(x^1)+9*(x^2)' '' 'status 0')
actual=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$root"/usr/bin/polinom-cli 1,2,3 4,5,6; echo "status $?")
if [[ $actual != "$expected" ]]; then
    echo "FAIL: the installed polinom-cli printed:"
    echo "$actual"
    exit 1
fi
echo "PASS: the installed polinom-cli adds 1,2,3 and 4,5,6"
