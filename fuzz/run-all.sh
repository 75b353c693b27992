#!/usr/bin/env bash
# Runs each libFuzzer target of BUILD_DIR for SECONDS seconds, one after another, on a scratch
# copy of its checked-in corpus, so that what a run adds stays out of the repository. Prints
# each target's executions, corpus and findings, and fails when any target found something.
#
#   bash fuzz/run-all.sh BUILD_DIR SECONDS [TARGET...]
#
# FUZZ_MERGE=1 afterwards merges into the checked-in corpus only the inputs that reach code it
# does not reach yet (libFuzzer's -merge=1, counting edges alone), so it stays small.
# FUZZ_WORK_DIR moves the scratch folder.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
  exit 2
fi
build_dir=$1
seconds=$2
shift 2
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(fuzz_parse fuzz_parse_paths fuzz_recompute fuzz_form_reader)

fuzz_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work_dir=${FUZZ_WORK_DIR:-$fuzz_dir/corpus-work}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

summary=()
failed=0
for target in "${targets[@]}"; do
  binary=$build_dir/bin/$target
  if [[ ! -x $binary ]]; then
    echo "$target: no fuzz target at $binary (configure with CXX=clang++ -DPOLINOM_FUZZ=ON)" >&2
    exit 2
  fi
  corpus=$fuzz_dir/corpus/$target
  scratch=$work_dir/$target
  artifacts=$work_dir/artifacts/$target
  rm -rf "$scratch" "$artifacts"
  mkdir -p "$scratch" "$artifacts"
  cp "$corpus"/* "$scratch"/
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/")
  [[ -f $fuzz_dir/$target.dict ]] && options+=(-dict="$fuzz_dir/$target.dict")
  log=$work_dir/$target.log

  echo "== $target: $seconds s on $(ls "$scratch" | wc -l) inputs"
  status=0
  "$binary" "${options[@]}" "$scratch" >"$log" 2>&1 || status=$?

  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # A run cut short by a finding may print no statistics: the last progress line counts then.
  [[ -n $executions ]] || executions=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
  corpus_line=$(grep -oE 'corp: [0-9]+/[0-9]+[bKM]?b?' "$log" | tail -1 || true)
  findings=$(find "$artifacts" -type f | wc -l)
  if [[ $status -ne 0 || $findings -gt 0 ]]; then
    failed=1
    echo "$target: FAILED (exit $status); last lines of $log:"
    tail -40 "$log"
    find "$artifacts" -type f -printf '  reproducer: %p\n'
  fi
  summary+=("$(printf '%-18s executions %-10s %-22s findings %s' "$target" "${executions:-?}" \
    "${corpus_line:-corp: ?}" "$findings")")

  if [[ ${FUZZ_MERGE:-0} == 1 && $status -eq 0 ]]; then
    before=$(ls "$corpus" | wc -l)
    "$binary" -merge=1 -use_counters=0 "$corpus" "$scratch" >"$work_dir/$target.merge.log" 2>&1
    echo "$target: merged into $corpus: $before -> $(ls "$corpus" | wc -l) files"
  fi
done

echo "== summary ($seconds s each)"
printf '%s\n' "${summary[@]}"
exit $failed
