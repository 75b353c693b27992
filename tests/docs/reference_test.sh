#!/usr/bin/env bash
# The reference manual builds from the installed headers with no warning from Doxygen (an
# undocumented public name is one), into a folder of the test's own, and holds the pages a reader
# starts from: the main page, the component's class, the generated version header and each guide.
#
#   reference_test.sh DOXYFILE WORK_DIR SOURCE_DIR
set -uo pipefail
shopt -s nullglob
doxyfile=$1 work=$2 source_dir=$3
rm -rf "$work"
mkdir -p "$work"
command -v doxygen >/dev/null || { echo "FAIL: doxygen is not installed (make deps installs it)"; exit 1; }

# The build's own configuration, its output sent here: a test never writes into the build's docs/.
{ cat "$doxyfile"; echo "OUTPUT_DIRECTORY = $work"; } | doxygen - >"$work/doxygen.log" 2>&1
status=$?
if ((status != 0)) || [[ -s $work/doxygen.log ]]; then
    echo "FAIL: doxygen ended with status $status and said:"
    cat "$work/doxygen.log"
    exit 1
fi

failed=0
html=$work/html
for page in index.html classpolinom_1_1TPolinom.html classpolinom_1_1TPolinomWidget.html Version_8h.html; do
    [[ -f $html/$page ]] || { echo "FAIL: the manual has no $page"; failed=1; }
done
grep -q 'POLINOM_VERSION_STRING' "$html/Version_8h.html" 2>/dev/null ||
    { echo "FAIL: the version header's macros are not in the manual"; failed=1; }
# Each guide is a page of the manual, titled by its first heading.
for guide in "$source_dir"/docs/*.md; do
    title=$(sed -n 's/^# \(.*\)$/\1/p;T;q' "$guide")
    grep -lqF "<title>Polinom: $title</title>" "$html"/*.html ||
        { echo "FAIL: the guide $(basename "$guide") (\"$title\") is no page of the manual"; failed=1; }
done
((failed == 0)) && echo "PASS: the reference manual builds with no warning: $(find "$html" -name '*.html' | wc -l) pages, the guides among them"
exit $failed
