#!/usr/bin/env bash
# polinom-cli.exe writing to a console, as a person runs it in a Command Prompt: Wine gives it a
# console on a terminal of its own (a pseudo-terminal made by script). Whatever the console's code
# page, here 437 (no Cyrillic at all) and 1251, the result must read in the terminal as it does on
# Linux: the program hands the console characters, not bytes.
#
#   console_test.sh POLINOM_CLI_EXE WINE
set -euo pipefail
program=$1
wine=$2
windows_path="Z:${program//\//\\}"
expected=$'Полином 1: 1+2*(x^1)+3*(x^2)\n\nПолином 2: 4+5*(x^1)+6*(x^2)\n\nРезультат:  5+7*(x^1)+9*(x^2)'
status=0
for code_page in 437 1251; do
    # The terminal's control sequences and carriage returns are Wine's console's, not the program's.
    shown=$(LANG=C.UTF-8 timeout 60 script -qec "$wine cmd /c 'chcp $code_page >nul & $windows_path 1,2,3 4,5,6'" /dev/null |
        sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}')
    if [[ $shown == "$expected" ]]; then
        echo "ok: code page $code_page"
    else
        echo "FAIL: code page $code_page; the terminal shows:"
        printf '%s\n' "$shown"
        status=1
    fi
done
exit "$status"
