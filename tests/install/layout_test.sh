#!/usr/bin/env bash
# The install lays out exactly these files, with these modes, and each icon in the theme is the
# size its folder names.
#
#   layout_test.sh ROOT        (ROOT: the DESTDIR the install went into, prefix /usr)
set -euo pipefail
root=$1

expected=$(cat <<'LIST'
755 usr/bin/polinom
755 usr/bin/polinom-calculator
755 usr/bin/polinom-cli
644 usr/include/polinom/PolinomExport.h
644 usr/include/polinom/PolinomMessages.h
644 usr/include/polinom/UPolinom.h
644 usr/include/polinom/Version.h
644 usr/include/polinom/platform/ClassRegistry.h
644 usr/include/polinom/platform/Classes.h
644 usr/include/polinom/platform/CodePage1251.h
644 usr/include/polinom/platform/Controls.h
644 usr/include/polinom/platform/Dialogs.h
644 usr/include/polinom/platform/FormDescription.h
644 usr/include/polinom/platform/FormReader.h
644 usr/include/polinom/platform/Forms.h
644 usr/include/polinom/platform/Graphics.h
644 usr/include/polinom/platform/Memo.h
644 usr/include/polinom/platform/Resources.h
644 usr/include/polinom/platform/StringList.h
644 usr/include/polinom/platform/SysUtils.h
644 usr/include/polinom/qt/DisplayProbe.h
644 usr/include/polinom/qt/PolinomQtExport.h
644 usr/include/polinom/qt/QtWindowSystem.h
644 usr/include/polinom/widgets/PolinomWidget.h
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomConfig.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomConfigVersion.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomQtDependencies.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomQtTargets-CONFIG.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomQtTargets.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomTargets-CONFIG.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomTargets.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomWidgetsDependencies.cmake
644 usr/lib/MULTIARCH/cmake/Polinom/PolinomWidgetsTargets.cmake
644 usr/lib/MULTIARCH/libpolinom-qt.so.1.0.0
644 usr/lib/MULTIARCH/libpolinom.so.1.0.0
644 usr/lib/MULTIARCH/pkgconfig/polinom-qt.pc
644 usr/lib/MULTIARCH/pkgconfig/polinom-widgets.pc
644 usr/lib/MULTIARCH/pkgconfig/polinom.pc
644 usr/lib/MULTIARCH/qt6/plugins/designer/libpolinom-designer.so
644 usr/share/applications/org.polinom.Calculator.desktop
644 usr/share/applications/org.polinom.Polinom.desktop
644 usr/share/bash-completion/completions/polinom-cli
644 usr/share/doc/libpolinom-dev/changelog.gz
644 usr/share/doc/libpolinom-dev/copyright
644 usr/share/doc/libpolinom-dev/html/ (the reference manual's pages)
644 usr/share/doc/libpolinom-qt-dev/changelog.gz
644 usr/share/doc/libpolinom-qt-dev/copyright
644 usr/share/doc/libpolinom-qt1/changelog.gz
644 usr/share/doc/libpolinom-qt1/copyright
644 usr/share/doc/libpolinom1/changelog.gz
644 usr/share/doc/libpolinom1/copyright
644 usr/share/doc/polinom-designer-plugin/changelog.gz
644 usr/share/doc/polinom-designer-plugin/copyright
644 usr/share/doc/polinom/changelog.gz
644 usr/share/doc/polinom/copyright
644 usr/share/icons/hicolor/128x128/apps/org.polinom.Polinom.png
644 usr/share/icons/hicolor/16x16/apps/org.polinom.Polinom.png
644 usr/share/icons/hicolor/256x256/apps/org.polinom.Polinom.png
644 usr/share/icons/hicolor/32x32/apps/org.polinom.Polinom.png
644 usr/share/icons/hicolor/48x48/apps/org.polinom.Polinom.png
644 usr/share/icons/hicolor/64x64/apps/org.polinom.Polinom.png
644 usr/share/icons/hicolor/scalable/apps/org.polinom.Polinom.svg
644 usr/share/man/man1/polinom-calculator.1.gz
644 usr/share/man/man1/polinom-cli.1.gz
644 usr/share/man/man1/polinom.1.gz
644 usr/share/metainfo/org.polinom.Polinom.metainfo.xml
LIST
)
# The folder of this machine's architecture, and the CMake package's targets of the build type,
# whichever they are, under one name each; the reference manual's pages, which Doxygen names, as one
# line.
multiarch=$(gcc -print-multiarch)
actual=$(cd "$root" && find . -type f -printf '%m %P\n' |
    sed -e "s|^\(... usr/lib/\)$multiarch/|\1MULTIARCH/|" -e 's/Targets-[a-z]*\.cmake$/Targets-CONFIG.cmake/' \
        -e "s|^644 \(usr/share/doc/libpolinom-dev/html/\).*|644 \1 (the reference manual's pages)|" |
    LC_ALL=C sort -k2 | uniq)
if [[ $actual != "$expected" ]]; then
    echo "FAIL: the installed files differ from the layout (- expected, + installed):"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
[[ -f $root/usr/share/doc/libpolinom-dev/html/index.html ]] ||
    { echo "FAIL: the reference manual has no index.html"; exit 1; }
# The shared libraries by their SONAME, and the name a program is linked with, as links.
expected_links=$(cat <<'LIST'
usr/lib/MULTIARCH/libpolinom-qt.so -> libpolinom-qt.so.1
usr/lib/MULTIARCH/libpolinom-qt.so.1 -> libpolinom-qt.so.1.0.0
usr/lib/MULTIARCH/libpolinom.so -> libpolinom.so.1
usr/lib/MULTIARCH/libpolinom.so.1 -> libpolinom.so.1.0.0
LIST
)
links=$(cd "$root" && find . -type l -printf '%P -> %l\n' | sed "s|^usr/lib/$multiarch/|usr/lib/MULTIARCH/|" | LC_ALL=C sort)
if [[ $links != "$expected_links" ]]; then
    echo "FAIL: the installed links differ (- expected, + installed):"
    diff <(echo "$expected_links") <(echo "$links") || true
    exit 1
fi
for library in libpolinom libpolinom-qt; do
    soname=$(readelf -d "$root/usr/lib/$multiarch/$library.so.1.0.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [[ $soname == "$library.so.1" ]] || { echo "FAIL: $library.so.1.0.0 has the SONAME '$soname'"; exit 1; }
done
# The programs and the Designer plugin share the one copy of the component and the widget in the
# shared libraries: each links them, and the plugin holds no widget of its own.
for binary in usr/bin/polinom usr/bin/polinom-calculator usr/bin/polinom-cli \
              "usr/lib/$multiarch/qt6/plugins/designer/libpolinom-designer.so"; do
    readelf -d "$root/$binary" | grep 'NEEDED.*\[libpolinom\(-qt\)\?\.so\.1\]' >/dev/null ||
        { echo "FAIL: $binary links no shared Polinom library"; exit 1; }
done
if nm -C --defined-only "$root/usr/lib/$multiarch/qt6/plugins/designer/libpolinom-designer.so" |
        grep -q 'polinom::TPolinomWidget::'; then
    echo "FAIL: the Designer plugin has a copy of TPolinomWidget"
    exit 1
fi
strange_folders=$(cd "$root" && find . -type d ! -perm 755)
[[ -z $strange_folders ]] || { echo "FAIL: folders not 0755: $strange_folders"; exit 1; }

failed=0
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    folder_size=$(basename "$(dirname "$(dirname "$icon")")")
    image_size=$(identify -format '%wx%h' "$icon")
    if [[ $image_size != "$folder_size" ]]; then
        echo "FAIL: $icon is $image_size"
        failed=1
    fi
done
((failed == 0)) && echo "PASS: $(echo "$expected" | wc -l) files where they belong; icons of their folders' sizes"
exit $failed
