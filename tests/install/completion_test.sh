#!/usr/bin/env bash
# The installed bash completion of polinom-cli offers the options of `polinom-cli --help`, and
# after -d or --delimiter the four delimiters, quoted as the shell must read them.
#
#   completion_test.sh ROOT
set -uo pipefail
root=$1
source "$(dirname "$0")/OptionNames.sh"
source "$root"/usr/share/bash-completion/completions/polinom-cli
failed=0

# completions WORD...: what Tab offers for the last WORD of the command line WORD..., one a line.
completions() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _polinom_cli
    ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}

# expect NAME EXPECTED WORD...
expect() {
    local name=$1 expected=$2 actual
    shift 2
    actual=$(completions "$@")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: $name: offered"
        echo "$actual"
        failed=1
    else
        echo "PASS: $name"
    fi
}

delimiters=$(printf '%s\n' "' '" , . '\;')
expect "the four delimiters after -d" "$delimiters" polinom-cli -d ''
expect "the four delimiters after --delimiter" "$delimiters" polinom-cli --delimiter ''
expect "the four delimiters after --delimiter=" "$delimiters" polinom-cli --delimiter = ''
expect "a delimiter begun" "," polinom-cli --trace -d ,
expect "nothing for a polynomial line" "" polinom-cli 1,2,3 ''
expect "no option after a line" "" polinom-cli 1,2,3 --r
expect "no option after a line given after options" "" polinom-cli --trace -d ';' '1;2' --r
expect "no option after --" "" polinom-cli -- --r
expect "an option after options" "--raw" polinom-cli --trace -d ';' --r
expect "an option after --delimiter=" "--raw" polinom-cli --delimiter = ';' --r

help_options=$("$root"/usr/bin/polinom-cli --help | option_names)
offered_options=$(completions polinom-cli - | LC_ALL=C sort)
if [[ -z $help_options || $offered_options != "$help_options" ]]; then
    echo "FAIL: after -, Tab offers (- help, + offered):"
    diff <(echo "$help_options") <(echo "$offered_options")
    failed=1
else
    echo "PASS: the options of --help after -"
fi
exit $failed
