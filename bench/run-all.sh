#!/usr/bin/env bash
# Runs every benchmark program of a build and prints the figures, then times polinom-cli against
# the tools a user might run instead (PARI/GP, a numpy script) on two lines of 10^6 coefficients.
#
#   bash bench/run-all.sh BUILD_DIR
#
# BENCH_REPETITIONS (default 5) sets the repetitions of each benchmark, PEER_RUNS (default 5) the
# timed rounds of the whole-process comparison, after one untimed round. PEERS_DIR is where the
# peers and their data generator are (default: ../shared/peers beside the project; they are not
# part of the repository, and without them the comparison is skipped). BEFORE_CLI, when set, is
# another build of polinom-cli timed in the same rounds, to compare a change with. Results and
# data go to BUILD_DIR/bench-results.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?usage: bash bench/run-all.sh BUILD_DIR}" && pwd)
repetitions=${BENCH_REPETITIONS:-5}
peer_runs=${PEER_RUNS:-5}
peers_dir=${PEERS_DIR:-$root/../shared/peers}
results=$build_dir/bench-results
mkdir -p "$results"
# The window benchmarks draw off screen: no display is needed.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "== Machine: $(nproc) cores, ${model:-unknown CPU}; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== Benchmarks ($repetitions repetitions each, medians)"
jsons=()
shopt -s nullglob
for program in "$build_dir"/bench/*; do
  [[ -f $program && -x $program ]] || continue
  name=$(basename "$program")
  echo "-- $name"
  "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json
  jsons+=("$results/$name.json")
done
if [[ ${#jsons[@]} -eq 0 ]]; then
  echo "run-all: no benchmark programs in $build_dir/bench" >&2
  exit 1
fi
echo
python3 "$root/bench/summarize.py" "${jsons[@]}"

cli=$build_dir/bin/polinom-cli
if [[ ! -x $cli ]]; then
  echo "run-all: $cli is missing; skipping the comparison with the peers" >&2
  exit 1
fi
if [[ ! -f $peers_dir/gen.py ]]; then
  echo "run-all: no peers in $peers_dir (set PEERS_DIR); skipping the comparison" >&2
  exit 1
fi

echo "== Whole process at N = 10^6, seed 42 (median of $peer_runs rounds after one untimed round;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg))"
data=$results/peers/n1000000
[[ -f $data/a.txt && -f $data/b.txt ]] || python3 "$peers_dir/gen.py" 1000000 42 "$data"
cat "$data/a.txt" "$data/b.txt" >"$data/both.txt"

# One run: standard output to a pipe that reads and drops it, as the peers were measured; prints
# "WALL_SECONDS PEAK_KIB".
measure() {
  python3 "$root/bench/whole_process.py" "$@"
}

tools=(polinom-cli gp numpy)
[[ -n ${BEFORE_CLI:-} ]] && tools+=(before)
run_tool() {
  case $1 in
    polinom-cli) measure "$data/both.txt" "$cli" ;;
    before) measure "$data/both.txt" "$BEFORE_CLI" ;;
    gp) measure /dev/null sh "$peers_dir/peer_gp.sh" "$data/a.txt" "$data/b.txt" ;;
    # numpy without the OpenBLAS settings this machine carries for older builds, which slow it.
    numpy) measure /dev/null env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE sh "$peers_dir/peer_numpy.sh" "$data/a.txt" "$data/b.txt" ;;
  esac
}

for tool in "${tools[@]}"; do run_tool "$tool" >/dev/null; done
declare -A figures
# Round by round, so that whatever else the machine does falls on all three alike.
for ((run = 1; run <= peer_runs; ++run)); do
  for tool in "${tools[@]}"; do figures[$tool]+="$(run_tool "$tool");"; done
done

input_bytes=$(($(wc -c <"$data/a.txt") + $(wc -c <"$data/b.txt")))
memo_bytes=$("$cli" --raw <"$data/both.txt" | wc -c)
python3 - "$input_bytes" "$memo_bytes" "${figures[polinom-cli]}" "${figures[gp]}" "${figures[numpy]}" \
  "${figures[before]:-}" <<'PY'
import statistics, sys
input_bytes, memo_bytes = int(sys.argv[1]), int(sys.argv[2])
names = ["polinom-cli", "PARI/GP (peer_gp.sh)", "numpy (peer_numpy.sh)", "polinom-cli before (BEFORE_CLI)"]
runs = [[tuple(map(float, r.split())) for r in arg.split(";") if r] for arg in sys.argv[3:7]]
names, runs = names[:len([r for r in runs if r])], [r for r in runs if r]
wall = [statistics.median(w for w, _ in r) for r in runs]
peak = [statistics.median(p for _, p in r) / 1024 for r in runs]
print()
print("| tool | wall (s), median | wall, each round | peak RSS (MiB), median |")
print("| --- | ---: | --- | ---: |")
for name, w, p, r in zip(names, wall, peak, runs):
    print(f"| {name} | {w:.3f} | {' / '.join(f'{x:.3f}' for x, _ in r)} | {p:.1f} |")
print()
budget = 1.15 * (input_bytes + memo_bytes) / 2**20
verdicts = [
    (f"polinom-cli at least 20 x faster than PARI/GP: {wall[1] / wall[0]:.1f} x", wall[1] >= 20 * wall[0]),
    (f"polinom-cli at least 20 x faster than numpy: {wall[2] / wall[0]:.1f} x", wall[2] >= 20 * wall[0]),
    (f"polinom-cli peak below both peers: {peak[0]:.1f} MiB against {peak[1]:.1f} and {peak[2]:.1f}",
     peak[0] < min(peak[1], peak[2])),
    (f"polinom-cli peak <= 1.15 x (input {input_bytes:,} B + memo text {memo_bytes:,} B) = {budget:.1f} MiB: "
     f"{peak[0]:.1f} MiB, {peak[0] / budget * 1.15:.2f} x", peak[0] <= budget),
]
for text, met in verdicts:
    print(f"- {'met' if met else 'MISSED'}: {text}")
PY
