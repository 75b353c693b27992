#!/usr/bin/env bash
# The Debian packages: cpack builds them from the build folder (polinom, libpolinom1, libpolinom-qt1,
# libpolinom-dev, libpolinom-qt-dev, polinom-designer-plugin); together they hold exactly the files
# the install rules lay out under /usr, each package its own; a shared library is in the package
# named by its SONAME, with a shlibs file and ldconfig's trigger, its link in the -dev package,
# which depends on it at exactly this version, as the programs do; no binary has a search path of
# its own; the programs' dependencies were computed from the binaries; lintian finds no error or
# warning in any (its notes are shown). Then the packages are installed by dpkg into a
# root of the test's own, never on this machine: the installed polinom-cli runs, the console example
# is built against the development packages with CMake and with pkg-config and run, and they are
# removed, leaving none of their files or folders behind.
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
for name in polinom libpolinom1 libpolinom-qt1 libpolinom-dev libpolinom-qt-dev polinom-designer-plugin; do
    package_file[$name]=$(echo "$work/${name}_"*.deb)
    [[ -f ${package_file[$name]} ]] || { echo "FAIL: cpack made no package $name"; cat "$work/cpack.log"; exit 1; }
done
echo "packages: $(cd "$work" && echo ./*.deb)"

files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./||'; }
packaged=$(for package in "${package_file[@]}"; do files_of "$package"; done | LC_ALL=C sort)
installed=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
if [[ $packaged != "$installed" ]]; then
    echo "FAIL: the packages' files differ from the install's (- installed, + packaged):"
    diff <(echo "$installed") <(echo "$packaged")
    failed=1
fi
twice=$(echo "$packaged" | uniq -d)
[[ -z $twice ]] || { echo "FAIL: files in more than one package: $twice"; failed=1; }
files_of "${package_file[polinom]}" | grep -v '^usr/bin/\|^usr/share/' >/dev/null &&
    { echo "FAIL: polinom holds more than programs and their data"; failed=1; }
files_of "${package_file[libpolinom-dev]}" | grep 'libpolinom-qt\|/qt/\|polinom-qt\.pc\|widgets' >/dev/null &&
    { echo "FAIL: libpolinom-dev holds the Qt window system"; failed=1; }
# Each shared library by its SONAME in its own package, the link a program is built with in the
# -dev package, which depends on exactly this version of it.
for case in "libpolinom1 libpolinom-dev libpolinom" "libpolinom-qt1 libpolinom-qt-dev libpolinom-qt"; do
    read -r runtime dev library <<<"$case"
    runtime_files=$(files_of "${package_file[$runtime]}" | grep -v '^usr/share/doc/' | LC_ALL=C sort)
    [[ $runtime_files == "usr/lib/$(gcc -print-multiarch)/$library.so.1"$'\n'"usr/lib/$(gcc -print-multiarch)/$library.so.1.0.0" ]] ||
        { echo "FAIL: $runtime holds other than $library.so.1: $runtime_files"; failed=1; }
    files_of "${package_file[$dev]}" | grep -x "usr/lib/[^/]*/$library\.so" >/dev/null ||
        { echo "FAIL: $dev lacks the link $library.so"; failed=1; }
    [[ $(dpkg-deb --field "${package_file[$dev]}" Depends) == *"$runtime (= 1.0.0)"* ]] ||
        { echo "FAIL: $dev does not depend on $runtime (= 1.0.0)"; failed=1; }
    [[ $(dpkg-deb --field "${package_file[polinom]}" Depends) == *"$runtime (= 1.0.0)"* ]] ||
        { echo "FAIL: polinom does not depend on $runtime (= 1.0.0)"; failed=1; }
    dpkg-deb --info "${package_file[$runtime]}" shlibs | grep -x "$library 1 $runtime (= 1.0.0)" >/dev/null ||
        { echo "FAIL: $runtime's shlibs file does not name $library 1"; failed=1; }
    dpkg-deb --info "${package_file[$runtime]}" triggers | grep 'ldconfig' >/dev/null ||
        { echo "FAIL: $runtime does not trigger ldconfig"; failed=1; }
done
mkdir -p "$work/unpacked"
for package in "${package_file[@]}"; do dpkg-deb -x "$package" "$work/unpacked"; done
while read -r binary; do
    readelf -d "$binary" | grep 'R\(UN\)\?PATH' >/dev/null && { echo "FAIL: $binary has a search path"; failed=1; }
done < <(find "$work/unpacked" -type f \( -path '*/bin/*' -o -name '*.so*' \))
for pc in polinom-qt.pc polinom-widgets.pc; do
    files_of "${package_file[libpolinom-qt-dev]}" | grep "/pkgconfig/$pc\$" >/dev/null ||
        { echo "FAIL: libpolinom-qt-dev lacks $pc"; failed=1; }
done

files_of "${package_file[polinom-designer-plugin]}" | grep -v '^usr/lib/[^/]*/qt6/plugins/designer/\|^usr/share/doc/' >/dev/null &&
    { echo "FAIL: polinom-designer-plugin holds more than the plugin"; failed=1; }
echo "polinom-designer-plugin Depends: $(dpkg-deb --field "${package_file[polinom-designer-plugin]}" Depends)"

depends=$(dpkg-deb --field "${package_file[polinom]}" Depends)
echo "polinom Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    { echo "FAIL: the dependencies were not computed from the binaries"; failed=1; }
[[ $depends == *qt6-wayland* ]] || { echo "FAIL: polinom does not pull in Qt's Wayland plugin"; failed=1; }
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

# The packages installed as dpkg installs them, into a root of the test's own with a database of its
# own: a copy of this machine's (less any of these packages), so that dpkg weighs their dependencies
# and their files against what the machine has, as it would installing them here. The machine's own
# files and database are only read.
install_root=$work/root
admin=$install_root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
ours='polinom|libpolinom1|libpolinom-qt1|libpolinom-dev|libpolinom-qt-dev|polinom-designer-plugin'
awk -v RS= -v ORS='\n\n' -v ours="^Package: ($ours)\n" '$0 !~ ours' /var/lib/dpkg/status >"$admin/status"
find /var/lib/dpkg/info -name '*.list' -regextype posix-extended ! -regex ".*/($ours)(:[^/]*)?\.list" \
    -exec cp -t "$admin/info" {} +
# info/format says that the lists are named by architecture too, as "libc6:amd64.list".
for file in info/format diversions statoverride; do [[ -f /var/lib/dpkg/$file ]] && cp "/var/lib/dpkg/$file" "$admin/$file"; done
in_root() {
    local as_user=()
    [[ $(id -u) == 0 ]] || as_user=(--force-not-root)
    dpkg --instdir="$install_root" --admindir="$admin" --log=/dev/null "${as_user[@]}" "$@"
}
# Every file and folder the packages bring. The folders among them that the machine has are made in
# the root first: dpkg shares a folder that is there with the packages that hold it, and takes one
# it makes away from their lists, which would leave it to go with these packages.
paths=$(for package in "${package_file[@]}"; do dpkg-deb --fsys-tarfile "$package" | tar -t; done |
    sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$' | LC_ALL=C sort -u)
had_before=$(while read -r path; do [[ -d $path && ! -L $path ]] && echo "$path"; done <<<"$paths")
while read -r path; do mkdir -p "$install_root$path"; done <<<"$had_before"
if ! in_root --install "${package_file[@]}" >"$work/dpkg.log" 2>&1; then
    echo "FAIL: the packages do not install:"
    cat "$work/dpkg.log"
    exit 1
fi
missing=$(while read -r path; do [[ -e $install_root$path ]] || echo "$path"; done <<<"$paths")
[[ -z $missing ]] || { echo "FAIL: not installed from the packages:"; echo "$missing"; failed=1; }
dpkg-query --admindir="$admin" --listfiles "${!package_file[@]}" | grep -c '' | sed 's/^/installed paths: /'

# The installed polinom-cli runs, finding the libraries in the root's library folder as the loader
# finds them in the system's.
LD_LIBRARY_PATH="$install_root/usr/lib/$(gcc -print-multiarch)" \
    bash "$source_dir/tests/install/cli_example_test.sh" "$install_root" || failed=1

. "$source_dir/tests/library/ExampleBuild.sh"
# Nothing but the system's own places, taken in the root: CMake searches them there first (and the
# machine's for Qt), pkg-config only there.
build_example "$source_dir/examples/console" "$work/example" -DCMAKE_FIND_ROOT_PATH="$install_root" &&
    check_example "CMake against the installed packages" "$work/example/build/polinom-console" || failed=1
found=$(sed -n 's/^Polinom_DIR:[A-Z]*=//p' "$work/example/build/CMakeCache.txt" 2>/dev/null)
[[ $found == "$install_root"/usr/lib/*/cmake/Polinom ]] ||
    { echo "FAIL: CMake found the package in '$found', not in the root's /usr"; failed=1; }
pc_path=$(pkg-config --variable pc_path pkg-config | sed -e "s|^/|$install_root/|" -e "s|:/|:$install_root/|g")
check_pkg_config_example "pkg-config against the installed packages" "$source_dir/examples/console/main.cpp" \
    "$work/pkg-config-example" PKG_CONFIG_LIBDIR="$pc_path" || failed=1

# Removed again, they leave nothing of theirs: only the folders that were there before stay.
in_root --purge "${!package_file[@]}" >"$work/purge.log" 2>&1 ||
    { echo "FAIL: the packages were not removed:"; cat "$work/purge.log"; exit 1; }
left=$(while read -r path; do
    [[ -e $install_root$path ]] && ! grep -qxF "$path" <<<"$had_before" && echo "$path"
done <<<"$paths")
if [[ -n $left ]]; then
    echo "FAIL: left behind after removing the packages:"
    echo "$left"
    failed=1
fi
listed=$(dpkg-query --admindir="$admin" --show --showformat='${Package} ${db:Status-Abbrev}\n' "${!package_file[@]}" 2>/dev/null |
    grep -v ' [up]n *$')
[[ -z $listed ]] || { echo "FAIL: dpkg still lists: $listed"; failed=1; }
((failed == 0)) && echo "PASS: packages built, lintian clean, installed, built against, removed without a trace"
exit $failed
