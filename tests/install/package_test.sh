#!/usr/bin/env bash
# The Debian packages: cpack builds them from the build folder (polinom, libpolinom-dev,
# libpolinom-qt-dev, polinom-designer-plugin); together they hold exactly the files the install rules lay out under /usr, each
# package its own; the programs' dependencies were computed from the binaries; lintian finds no
# error or warning in any (its notes are shown). Then the development packages are installed on
# this machine, the console example is built against them with CMake and with pkg-config and run,
# and they are removed, leaving none of their files or folders behind.
#
#   package_test.sh BUILD_DIR ROOT SOURCE_DIR   (ROOT: where the install rules put their files, prefix /usr)
set -uo pipefail
build_dir=$1 root=$2 source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir"/CPackConfig.cmake -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { echo "FAIL: cpack:"; cat "$work/cpack.log"; exit 1; }
failed=0
declare -A package_file
for name in polinom libpolinom-dev libpolinom-qt-dev polinom-designer-plugin; do
    package_file[$name]=$(echo "$work/${name}_"*.deb)
    [[ -f ${package_file[$name]} ]] || { echo "FAIL: cpack made no package $name"; cat "$work/cpack.log"; exit 1; }
done
echo "packages: $(cd "$work" && echo ./*.deb)"

files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./||'; }
packaged=$(for package in "${package_file[@]}"; do files_of "$package"; done | LC_ALL=C sort)
installed=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [[ $packaged != "$installed" ]]; then
    echo "FAIL: the packages' files differ from the install's (- installed, + packaged):"
    diff <(echo "$installed") <(echo "$packaged")
    failed=1
fi
twice=$(echo "$packaged" | uniq -d)
[[ -z $twice ]] || { echo "FAIL: files in more than one package: $twice"; failed=1; }
files_of "${package_file[polinom]}" | grep -qv '^usr/bin/\|^usr/share/' &&
    { echo "FAIL: polinom holds more than programs and their data"; failed=1; }
files_of "${package_file[libpolinom-dev]}" | grep -q 'libpolinom-qt\|/qt/' &&
    { echo "FAIL: libpolinom-dev holds the Qt window system"; failed=1; }

files_of "${package_file[polinom-designer-plugin]}" | grep -qv '^usr/lib/[^/]*/qt6/plugins/designer/\|^usr/share/doc/' &&
    { echo "FAIL: polinom-designer-plugin holds more than the plugin"; failed=1; }
echo "polinom-designer-plugin Depends: $(dpkg-deb --field "${package_file[polinom-designer-plugin]}" Depends)"

depends=$(dpkg-deb --field "${package_file[polinom]}" Depends)
echo "polinom Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    { echo "FAIL: the dependencies were not computed from the binaries"; failed=1; }
echo "libpolinom-qt-dev Depends: $(dpkg-deb --field "${package_file[libpolinom-qt-dev]}" Depends)"

# lintian warns when run as root, as CI does; that line is no finding.
lintian --display-info "${package_file[@]}" >"$work/lintian.log" 2>&1
grep -v '^running with root privileges' "$work/lintian.log"
if grep -q '^[EW]: ' "$work/lintian.log"; then
    echo "FAIL: lintian found errors or warnings"
    failed=1
fi
((failed == 0)) || exit 1
echo "ok: the packages hold the installed files and lintian finds no error or warning"

# The development packages on this machine. One test at a time installs them, whichever build folder
# it runs from: they are the machine's.
exec 9>/tmp/polinom-development-packages.lock
flock --timeout 240 9 || { echo "FAIL: another test kept the development packages for 4 minutes"; exit 1; }
for name in libpolinom-dev libpolinom-qt-dev; do
    if dpkg-query --show --showformat='${Status}' "$name" 2>/dev/null | grep -q ' installed'; then
        echo "FAIL: $name is installed already; this test installs and removes its own"
        exit 1
    fi
done
# Every file and folder the packages bring, and which of them the machine had before.
dev_packages=("${package_file[libpolinom-dev]}" "${package_file[libpolinom-qt-dev]}")
paths=$(for package in "${dev_packages[@]}"; do dpkg-deb --fsys-tarfile "$package" | tar -t; done |
    sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$' | LC_ALL=C sort -u)
had_before=$(while read -r path; do [[ -e $path ]] && echo "$path"; done <<<"$paths")

remove() { dpkg --purge libpolinom-qt-dev libpolinom-dev >"$work/purge.log" 2>&1; }
if ! dpkg --install "${dev_packages[@]}" >"$work/dpkg.log" 2>&1; then
    echo "FAIL: the development packages do not install:"
    cat "$work/dpkg.log"
    remove
    exit 1
fi
dpkg -L libpolinom-dev libpolinom-qt-dev | grep -c '' | sed 's/^/installed paths: /'

. "$source_dir/tests/library/ExampleBuild.sh"
# Nothing but the system's own places: no prefix given.
build_example "$source_dir/examples/console" "$work/example" &&
    check_example "CMake against the installed packages" "$work/example/build/polinom-console" || failed=1
# shellcheck disable=SC2046 # the flags are words
if c++ -std=c++20 -o "$work/pkg-config-example" "$source_dir/examples/console/main.cpp" \
        $(pkg-config --cflags --libs polinom); then
    check_example "pkg-config against the installed packages" "$work/pkg-config-example" || failed=1
else
    echo "FAIL: the example did not build with pkg-config's flags"
    failed=1
fi

remove || { echo "FAIL: the packages were not removed:"; cat "$work/purge.log"; exit 1; }
left=$(while read -r path; do
    [[ -e $path ]] && ! grep -qxF "$path" <<<"$had_before" && echo "$path"
done <<<"$paths")
if [[ -n $left ]]; then
    echo "FAIL: left behind after removing the packages:"
    echo "$left"
    failed=1
fi
dpkg -L libpolinom-dev >/dev/null 2>&1 && { echo "FAIL: dpkg still lists libpolinom-dev"; failed=1; }
((failed == 0)) && echo "PASS: packages built, lintian clean, installed, built against, removed without a trace"
exit $failed
