#!/usr/bin/env bash
# The installed desktop entry, AppStream metadata and manual pages pass their validators with
# nothing to say: desktop-file-validate, appstreamcli validate --no-net, and mandoc -T lint at
# the level of warnings (its style notes are shown but do not fail: they include "referenced
# manual not found" for pages that are installed here rather than in the system's manual path).
#
#   validators_test.sh ROOT
set -uo pipefail
root=$1
share=$root/usr/share
failed=0

# check NAME COMMAND...: the command must succeed and print nothing.
check() {
    local name=$1 output status
    shift
    output=$("$@" 2>&1)
    status=$?
    if ((status != 0)) || [[ -n $output ]]; then
        echo "FAIL: $name (status $status):"
        echo "$output"
        failed=1
    else
        echo "PASS: $name"
    fi
}

for entry in "$share"/applications/*.desktop; do
    check "desktop-file-validate $(basename "$entry")" desktop-file-validate "$entry"
done
# appstreamcli reports success in words; its status tells.
output=$(appstreamcli validate --no-net "$share"/metainfo/org.polinom.Polinom.metainfo.xml 2>&1)
status=$?
echo "appstreamcli validate --no-net: status $status"
echo "$output"
((status == 0)) || failed=1
# One page at a time: mandoc decompresses only the first of several compressed pages.
for page in "$share"/man/man1/*.1.gz; do
    check "mandoc -T lint -W warning $(basename "$page")" mandoc -T lint -W warning "$page"
    mandoc -T lint -W style "$page" 2>&1 | sed 's/^/  note: /'
done
exit $failed
