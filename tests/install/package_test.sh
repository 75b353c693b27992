#!/usr/bin/env bash
# The Debian package: cpack builds it from the build folder, it holds exactly the files the install
# rules lay out under /usr, its dependencies were computed from the binaries, and lintian finds no
# error in it (its warnings and notes are shown).
#
#   package_test.sh BUILD_DIR ROOT      (ROOT: where the install rules put their files, prefix /usr)
set -uo pipefail
build_dir=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir"/CPackConfig.cmake -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { echo "FAIL: cpack:"; cat "$work/cpack.log"; exit 1; }
package=$(echo "$work"/*.deb)
[[ -f $package ]] || { echo "FAIL: cpack made no .deb"; cat "$work/cpack.log"; exit 1; }
echo "package: $(basename "$package")"
failed=0

packaged=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
installed=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [[ $packaged != "$installed" ]]; then
    echo "FAIL: the package's files differ from the install's (- installed, + packaged):"
    diff <(echo "$installed") <(echo "$packaged")
    failed=1
fi

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    { echo "FAIL: the dependencies were not computed from the binaries"; failed=1; }

# lintian warns when run as root, as CI does; that line is no finding.
lintian --display-info "$package" >"$work/lintian.log" 2>&1
grep -v '^running with root privileges' "$work/lintian.log"
if grep -q '^E: ' "$work/lintian.log"; then
    echo "FAIL: lintian found errors"
    failed=1
fi
((failed == 0)) && echo "PASS: the package holds the installed files and lintian finds no error"
exit $failed
