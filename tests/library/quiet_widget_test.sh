#!/usr/bin/env bash
# A program that turned the widget's boxes off and connected its signal, run where nobody can
# answer a box (Qt's offscreen platform): it ends on its own, and prints the construction's
# messages, then the assignment's and the sum, exactly and in order.
#
#   quiet_widget_test.sh PROGRAM
set -uo pipefail
program=$1

expected=$(cat <<'END'
message: Constustor
message: Addition
message: Input polinoms here\r\n
message: 
message: 
message: SetPolinoms
message: Addition
message: 1,2,3\r\n4,5,6\r\n
message: 
message: 
text: Полином 1: 1+2*(x^1)+3*(x^2)\r\n\r\nПолином 2: 4+5*(x^1)+6*(x^2)\r\n\r\nРезультат:  5+7*(x^1)+9*(x^2)\r\n\r\n
END
)

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
output=$(QT_QPA_PLATFORM=offscreen timeout 30 "$program" 2>"$errors") || status=$?
if ((status == 124)); then
    echo "FAIL: the program did not end within 30 s: something waits on a box nobody can answer"
    echo "--- its output so far:"
    echo "$output"
    cat "$errors"
    exit 1
fi
if ((status != 0)); then
    echo "FAIL: the program ended with status $status:"
    echo "$output"
    cat "$errors"
    exit 1
fi
if [[ $output != "$expected" ]]; then
    echo "FAIL: the program printed other than expected:"
    diff <(echo "$expected") <(echo "$output")
    exit 1
fi
echo "PASS: no box, and every message through the signal, in order; the sum written"
