#!/usr/bin/env bash
# `make install-library`, as docs/library.md gives it, into a prefix of its own: the build makes no
# program, plugin or window system, the install holds the component's shared library alone, and the
# console example builds against it with CMake, without Qt being looked for, and with pkg-config.
#
#   library_only_test.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$1 work=$2
. "$(dirname "$0")/ExampleBuild.sh"
rm -rf "$work/prefix"
mkdir -p "$work"

# On its own make, not on the jobs of a make that may run this test. Compiled unoptimised, a few
# sources to an object, in half the time: what counts here is what the target builds and lays out,
# and the other builds compile the same sources optimised and one by one.
if ! env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source_dir" --no-print-directory install-library \
        LIBRARY_BUILD_DIR="$work/build" PREFIX="$work/prefix" \
        CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_UNITY_BUILD=ON" >"$work/make.log" 2>&1; then
    echo "FAIL: make install-library:"
    cat "$work/make.log"
    exit 1
fi
failed=0

# Whatever the build linked besides CMake's own probes of the compiler: the shared library alone.
linked=$(cd "$work/build" && find . -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -printf '%P\n')
[[ $linked == lib/libpolinom.so.1.0.0 ]] || { echo "FAIL: the build of the library alone linked:"; echo "$linked"; failed=1; }

installed=$(cd "$work/prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
library='^include/polinom/[A-Za-z0-9]*\.h$|^include/polinom/platform/[A-Za-z0-9]*\.h$'
library+='|^lib/([^/]*/)?libpolinom\.so(\.1|\.1\.0\.0)?$'
library+='|^lib/([^/]*/)?cmake/Polinom/Polinom(Config|ConfigVersion|Targets|Targets-[a-z]*)\.cmake$'
library+='|^lib/([^/]*/)?pkgconfig/polinom\.pc$|^share/doc/libpolinom(-dev|1)/(copyright|changelog\.gz)$'
others=$(grep -vE "$library" <<<"$installed")
[[ -z $others ]] || { echo "FAIL: the install of the library alone holds more than it:"; echo "$others"; failed=1; }
for file in include/polinom/UPolinom.h include/polinom/PolinomExport.h libpolinom.so libpolinom.so.1 \
    cmake/Polinom/PolinomConfig.cmake pkgconfig/polinom.pc; do
    grep -q "$file\$" <<<"$installed" || { echo "FAIL: the install of the library lacks $file"; failed=1; }
done
((failed == 0)) && echo "ok: the library alone is built and installed, $(grep -c '' <<<"$installed") files, no program"

qt_trap "$work/qt-trap"
build_example "$source_dir/examples/console" "$work/cmake" -DCMAKE_PREFIX_PATH="$work/qt-trap;$work/prefix" &&
    check_example "CMake against the library alone" "$work/cmake/build/polinom-console" || failed=1
pc_dir=$(dirname "$(find "$work/prefix" -name polinom.pc)")
check_pkg_config_example "pkg-config against the library alone" "$source_dir/examples/console/main.cpp" \
    "$work/pkg-config-example" PKG_CONFIG_PATH="$pc_dir" || failed=1
exit $failed
