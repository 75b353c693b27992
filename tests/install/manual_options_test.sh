#!/usr/bin/env bash
# The installed manual page polinom-cli(1) describes the same options as `polinom-cli --help`:
# an option that one of them gains and the other lacks fails this test.
#
#   manual_options_test.sh ROOT
set -euo pipefail
root=$1
source "$(dirname "$0")/OptionNames.sh"

help_options=$("$root"/usr/bin/polinom-cli --help | option_names)
# The text with bold and underline (each letter overstruck through a backspace) made plain.
manual_options=$(mandoc -T ascii "$root"/usr/share/man/man1/polinom-cli.1.gz | sed 's/.\x08//g' | sed -n '/^DESCRIPTION/,/^[A-Z]/p' |
    option_names)
if [[ -z $help_options || $help_options != "$manual_options" ]]; then
    echo "FAIL: polinom-cli --help and its manual list different options (- help, + manual):"
    diff <(echo "$help_options") <(echo "$manual_options") || true
    exit 1
fi
echo "PASS: help and manual list the same options:" $help_options
