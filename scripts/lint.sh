#!/usr/bin/env bash
# Static checks over our own code: clang-format over the whole tree's C++; then clang-tidy
# (checks in .clang-tidy) with the compile commands of BUILD_DIR, and cppcheck, both over the
# sources of platform/, system/, component/, app/, cli/ and widgets/ and the headers they include
# from there and from include/ (tests, fuzz targets, benchmarks and generated files are left out).
# Prints each finding once and fails when there is any.
#
# clang-tidy reads the sources of one target, which share one compile command, as one unit (a file
# that includes them all), two units at a time: most of its time goes to the headers every source
# includes (the standard library's, Qt's), read once per unit instead of once per source. So, as in
# a unity build, the names in two sources' anonymous namespaces must differ. The build compiles
# every source alone, so a source that does not include what it uses still fails there.
#
#   bash scripts/lint.sh BUILD_DIR        (LINT_JOBS=N runs N clang-tidy processes; default 2)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:-$root/build}" && pwd)
jobs=${LINT_JOBS:-2}
compile_commands=$build_dir/compile_commands.json
if [[ ! -f $compile_commands ]]; then
  echo "lint: no $compile_commands; configure $build_dir first" >&2
  exit 2
fi
for tool in clang-format clang-tidy cppcheck python3; do
  command -v "$tool" >/dev/null || { echo "lint: $tool is not installed" >&2; exit 2; }
done

ours='(platform|system|component|app|cli|widgets|include/polinom|polinom)/'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One unit per compile command: $scratch/unit_N.cpp, with its command in $scratch's own
# compile_commands.json. Prints how many sources the units hold.
source_count=$(python3 - "$compile_commands" "$root" "$scratch" <<'EOF'
import collections, json, os, re, sys
commands, root, scratch = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, os.path.join(root, "scripts"))
from compile_commands import command_without_source, source_of
ours = re.compile(re.escape(root) + r"/(platform|system|component|app|cli|widgets)/")
units = collections.defaultdict(set)
for entry in json.load(open(commands)):
    path = source_of(entry)
    if ours.match(path):
        units[(entry["directory"], tuple(command_without_source(entry)))].add(path)
entries = []
for number, ((directory, command), sources) in enumerate(sorted(units.items())):
    unit = os.path.join(scratch, f"unit_{number}.cpp")
    with open(unit, "w") as out:
        out.writelines(f'#include "{source}"\n' for source in sorted(sources))
    entries.append({"directory": directory, "file": unit, "arguments": [*command, "-c", unit]})
json.dump(entries, open(os.path.join(scratch, "compile_commands.json"), "w"))
print(sum(len(sources) for sources in units.values()))
EOF
)
if [[ $source_count -eq 0 ]]; then
  echo "lint: no sources of ours in $compile_commands" >&2
  exit 2
fi


# Headers count only from our folders of the source tree, never from the build folder's
# generated code, even when the build folder sits inside the tree. The build reaches a layer's
# headers through the links of its layers/ folder, so those paths count too.
escape() { printf '%s' "$1" | sed 's/[].[^$*+?(){}|\\]/\\&/g'; }
header_filter="^($(escape "$root")/|$(escape "$build_dir")/layers/[^/]+/)$ours"
echo "lint: clang-format"
# The whole tree's C++ in the layout .clang-format gives, tests, benchmarks and fuzz targets too.
format_status=0
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror) || format_status=$?

units=("$scratch"/unit_*.cpp)
echo "lint: clang-tidy over $source_count files in ${#units[@]} units ($jobs at a time)"
printf '%s\0' "${units[@]}" |
  xargs -0 -P "$jobs" -I{} sh -c 'clang-tidy -p "$1" --config-file="$2/.clang-tidy" --quiet --header-filter="$3" "$4" >"$4.tidy" 2>&1 || true' \
    sh "$scratch" "$root" "$header_filter" {}

# One block per diagnostic (its notes included), each printed once: a header's finding shows in
# every file that includes it. The checks that hold only for headers see a unit's sources as
# headers too: their findings count in headers alone, as when each source is read by itself.
tidy_findings=$(cat "$scratch"/*.tidy | python3 -c '
import re, sys
start = re.compile(r"^\S.*:\d+:\d+: (warning|error): ")
for_headers_only = re.compile(r"^\S*\.cpp:\d+:\d+: .*\[(cert-dcl59-cpp|google-build-namespaces|"
                              r"bugprone-dynamic-static-initializers|bugprone-suspicious-include)(,[^]]*)?\]$")
blocks, current = [], None
for line in sys.stdin:
    if re.match(r"^\d+ warnings? (and \d+ errors? )?generated\.$", line.strip()) or line.startswith("Error while processing"):
        continue
    if start.match(line):
        current = [line]
        blocks.append(current)
    elif current is not None:
        current.append(line)
    elif line.strip():
        blocks.append([line])
seen = set()
for block in blocks:
    text = "".join(block)
    if for_headers_only.match(block[0].rstrip("\n")):
        continue
    if text not in seen:
        seen.add(text)
        sys.stdout.write(text)
')
tidy_count=$(grep -cE '^\S.*:[0-9]+:[0-9]+: (warning|error): ' <<<"$tidy_findings" || true)
[[ -n $tidy_findings ]] && printf '%s\n' "$tidy_findings"

echo "lint: cppcheck"
# Given our folders and their include paths only: the toolkit is known from cppcheck's own
# description of Qt (--library=qt), not from its headers, which cppcheck misreads. Its advice to
# turn every counting loop into std::accumulate is left out; clang-tidy still asks for any_of
# and all_of where a loop only searches.
cppcheck_status=0
(cd "$root" && cppcheck --std=c++20 --language=c++ --enable=warning,style,performance,portability \
  --library=qt --inline-suppr --suppress=missingIncludeSystem --suppress=useStlAlgorithm \
  -I . -I include --quiet --error-exitcode=1 -j "$jobs" \
  include platform system component app cli widgets 2>&1) || cppcheck_status=$?

if [[ $format_status -ne 0 || $tidy_count -gt 0 || $cppcheck_status -ne 0 ]]; then
  echo "lint: FAILED (clang-format: $([[ $format_status -eq 0 ]] && echo clean || echo "files to reformat"); clang-tidy: $tidy_count findings; cppcheck: $([[ $cppcheck_status -eq 0 ]] && echo clean || echo findings))" >&2
  exit 1
fi
echo "lint: clean"
