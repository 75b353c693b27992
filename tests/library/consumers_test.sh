#!/usr/bin/env bash
# Other programs against the installed package (tests/library/consumers): the version headers and a
# Qt program build; each internal header of the source tree fails to compile; a program that asks
# for version 2.0, or for a component the package does not have or did not install, is refused at
# configure time by a message naming it; a Qt program and a program with the widget link with
# nothing but pkg-config's flags, and the latter, run where nobody can answer a box, gets every
# message through the widget's signal (quiet_widget_test.sh); and no installed file holds a path
# of this build machine.
#
#   consumers_test.sh SOURCE_DIR BUILD_DIR PREFIX
set -uo pipefail
source_dir=$1 build_dir=$2 prefix=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

internal=(component/TermWriter.h component/ParseCoefficients.h platform/TextGrowth.h
          platform/PropertyWriters.h system/TwoHalves.h platform/view/TextViewModel.h
          platform/qt/MemoView.h platform/ParentPeer.h platform/qt/NoDisplayLine.h platform/WindowSystem.h
          platform/InstalledWindowSystem.h cli/Options.h app/Unit1.h
          polinom/TermWriter.h)
for header in "${internal[@]}"; do
    [[ -f $source_dir/$header || $header == polinom/* ]] ||
        { echo "FAIL: $header is no longer in the tree; name another internal header"; failed=1; }
done

if ! cmake -S "$here/consumers" -B "$work/consumers" -DCMAKE_PREFIX_PATH="$prefix" \
        "-DINTERNAL_HEADERS=$(IFS=';'; echo "${internal[*]}")" >"$work/configure.log" 2>&1 ||
   ! cmake --build "$work/consumers" -j2 >"$work/build.log" 2>&1; then
    echo "FAIL: the version check and a Qt program do not build against the package:"
    cat "$work/configure.log" "$work/build.log"
    exit 1
fi
echo "ok: the headers say the version they were installed as; a Qt program links"

# needs_shared PROGRAM HOW LIBRARY...: PROGRAM, built as HOW says, links exactly the shared
# LIBRARYs of Polinom, by their SONAMEs (the linker drops one a program calls nothing of).
needs_shared() {
    local program=$1 how=$2 needed expected
    shift 2
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(libpolinom.*\)\]/\1/p' | LC_ALL=C sort | xargs)
    expected=$(printf '%s\n' "$@" | LC_ALL=C sort | xargs)
    if [[ $needed == "$expected" ]]; then
        echo "ok: $(basename "$program") built with $how links $expected"
    else
        echo "FAIL: $(basename "$program") built with $how links '$needed', not $expected"
        failed=1
    fi
}
needs_shared "$work/consumers/qt_host" CMake libpolinom.so.1 libpolinom-qt.so.1

for index in "${!internal[@]}"; do
    if cmake --build "$work/consumers" --target "internal_$index" >"$work/internal.log" 2>&1; then
        echo "FAIL: ${internal[$index]} builds against the package"
        failed=1
    elif ! grep -q "No such file or directory" "$work/internal.log"; then
        echo "FAIL: ${internal[$index]} fails for another reason than not being installed:"
        cat "$work/internal.log"
        failed=1
    else
        echo "ok: ${internal[$index]} is not found"
    fi
done

if cmake -S "$here/consumers" -B "$work/wrong-version" -DCMAKE_PREFIX_PATH="$prefix" -DWANTED_VERSION=2.0 \
        >"$work/wrong-version.log" 2>&1; then
    echo "FAIL: find_package(Polinom 2.0) was satisfied"
    failed=1
elif ! grep -q 'compatible with requested version "2.0"' "$work/wrong-version.log" ||
     ! grep -q 'version: 1\.0\.0' "$work/wrong-version.log"; then
    echo "FAIL: find_package(Polinom 2.0) failed without naming the version found:"
    cat "$work/wrong-version.log"
    failed=1
else
    echo "ok: find_package(Polinom 2.0) is refused, naming version 1.0.0"
fi

# CMake's refusal of a component, and the words it must say.
#   refused COMPONENTS EXPECTED
refused() {
    local log=$work/components.log
    if cmake -S "$here/consumers" -B "$work/components" -DCMAKE_PREFIX_PATH="$prefix" "-DWANTED_COMPONENTS=$1" \
            >"$log" 2>&1; then
        echo "FAIL: find_package(Polinom COMPONENTS $1) was satisfied"
        failed=1
    elif ! tr -s '[:space:]' ' ' <"$log" | grep -F "$2" >/dev/null; then  # CMake wraps its messages
        echo "FAIL: find_package(Polinom COMPONENTS $1) failed without saying '$2':"
        cat "$log"
        failed=1
    else
        echo "ok: find_package(Polinom COMPONENTS $1) is refused: $2"
    fi
    rm -rf "$work/components"
}
refused "Qt;Gui" 'Polinom has no component "Gui"; its components are Polinom, Qt, Widgets and Win32.'
refused "Win32" "Polinom's component Win32 is not installed in"

# Without CMake: the flags of the window system's and the widget's .pc files, each naming the ones
# under it, are all a program needs; it runs with the installed libraries found through
# LD_LIBRARY_PATH, as the prefix is not one of the loader's folders.
pc_dir=$(dirname "$(find "$prefix" -name polinom-widgets.pc)")
export LD_LIBRARY_PATH=$(PKG_CONFIG_PATH=$pc_dir pkg-config --variable=libdir polinom)
for case in "polinom-qt QtHost.cpp" "polinom-widgets WidgetHost.cpp"; do
    read -r package program <<<"$case"
    # shellcheck disable=SC2046 # the flags are words
    if c++ -std=c++20 -o "$work/${program%.cpp}" "$here/consumers/$program" \
            $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs "$package") >"$work/pkg-config.log" 2>&1; then
        echo "ok: $program links with the flags of pkg-config's $package"
        if [[ $program == QtHost.cpp ]]; then
            needs_shared "$work/QtHost" "pkg-config's $package" libpolinom.so.1 libpolinom-qt.so.1
        else
            needs_shared "$work/WidgetHost" "pkg-config's $package" libpolinom-qt.so.1
        fi
        # The widget's messages routed to the program's own code: no box, where nobody could answer one.
        if [[ $program == WidgetHost.cpp ]]; then bash "$here/quiet_widget_test.sh" "$work/WidgetHost" || failed=1; fi
    else
        echo "FAIL: $program does not build with the flags of pkg-config's $package:"
        cat "$work/pkg-config.log"
        failed=1
    fi
done

# The build's own folders, and the folder of the source tree, anywhere in any installed file.
for path in "$(cd "$source_dir" && pwd)" "$(cd "$build_dir" && pwd)"; do
    holders=$(grep -rlF "$path" "$prefix")
    if [[ -n $holders ]]; then
        echo "FAIL: installed files hold $path:"
        echo "$holders"
        failed=1
    fi
done
((failed == 0)) && echo "ok: no installed file names $source_dir or $build_dir"
exit $failed
