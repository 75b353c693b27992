#!/usr/bin/env bash
# Runs every benchmark program of a build and prints the figures, then times polinom-cli against
# the tools a user might run instead (PARI/GP, a numpy script) on two lines of 10^6 coefficients.
#
#   bash bench/run-all.sh BUILD_DIR
#
# The comparison also times polinom-cli with huge pages refused (polinom-cli-huge-pages-off, the
# same program with the huge-page advice replaced at link time) and moving its output alone through a pipe; then
# polinom-cli alone on larger inputs (the scale rows).
#
# BENCH_REPETITIONS (default 5) sets the repetitions of each benchmark, PEER_RUNS (default 5) the
# timed rounds of the whole-process comparison, after one untimed round. PEERS_DIR is where the
# peers and their data generator are (default: ../shared/peers beside the project; they are not
# part of the repository, and without them the comparison is skipped). BEFORE_CLI, when set, is
# another build of polinom-cli timed in the same rounds, to compare a change with. SCALE_SIZES
# (default "10000000 100000000"; empty to skip) are the terms per line of the scale rows, SCALE_RUNS
# (default 3) their timed runs after one untimed run; a size whose input and text would not fit in
# the memory available is skipped with a message. Results and data go to BUILD_DIR/bench-results.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?usage: bash bench/run-all.sh BUILD_DIR}" && pwd)
repetitions=${BENCH_REPETITIONS:-5}
peer_runs=${PEER_RUNS:-5}
scale_sizes=${SCALE_SIZES-10000000 100000000}
scale_runs=${SCALE_RUNS:-3}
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
# What polinom-cli writes, for the time of moving it alone through the same kind of pipe.
"$cli" <"$data/both.txt" >"$data/out.txt"

# One run: standard output to a pipe that reads and drops it, as the peers were measured; prints
# "WALL_SECONDS PEAK_KIB CPU_SECONDS".
measure() {
  python3 "$root/bench/whole_process.py" "$@"
}

tools=(polinom-cli huge-pages-off pipe gp numpy)
[[ -n ${BEFORE_CLI:-} ]] && tools+=(before)
run_tool() {
  case $1 in
    polinom-cli) measure "$data/both.txt" "$cli" ;;
    huge-pages-off) measure "$data/both.txt" "$build_dir/bin/polinom-cli-huge-pages-off" ;;
    pipe) measure "$data/out.txt" cat ;;
    before) measure "$data/both.txt" "$BEFORE_CLI" ;;
    gp) measure /dev/null sh "$peers_dir/peer_gp.sh" "$data/a.txt" "$data/b.txt" ;;
    # numpy without the OpenBLAS settings this machine carries for older builds, which slow it.
    numpy) measure /dev/null env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE sh "$peers_dir/peer_numpy.sh" "$data/a.txt" "$data/b.txt" ;;
  esac
}

for tool in "${tools[@]}"; do run_tool "$tool" >/dev/null; done
declare -A figures
# Round by round, so that whatever else the machine does falls on every tool alike.
for ((run = 1; run <= peer_runs; ++run)); do
  for tool in "${tools[@]}"; do figures[$tool]+="$(run_tool "$tool");"; done
done

input_bytes=$(($(wc -c <"$data/a.txt") + $(wc -c <"$data/b.txt")))
memo_bytes=$("$cli" --raw <"$data/both.txt" | wc -c)
input_bytes_1e6=$input_bytes
memo_bytes_1e6=$memo_bytes
python3 "$root/bench/comparison.py" "$input_bytes" "$memo_bytes" "${figures[polinom-cli]}" \
  "${figures[huge-pages-off]}" "${figures[pipe]}" "${figures[gp]}" "${figures[numpy]}" "${figures[before]:-}"

[[ -n $scale_sizes ]] || exit 0
echo
echo "== Scale: polinom-cli alone, two lines of N terms (seed 42; median of $scale_runs runs after one untimed" \
  "run; load average $(cut -d' ' -f1-3 /proc/loadavg))"
scale_rows=()
for size in $scale_sizes; do
  scale_data=$results/scale/n$size
  if [[ ! -f $scale_data/both.txt ]]; then
    mkdir -p "$scale_data"
    # Past 10^7 terms the lines of 10^7 are repeated: the generator would take minutes.
    python3 "$root/bench/scale_lines.py" "$peers_dir/gen.py" "$size" "$results/scale" "$scale_data"
    cat "$scale_data/a.txt" "$scale_data/b.txt" >"$scale_data/both.txt"
  fi
  input_bytes=$(wc -c <"$scale_data/both.txt")
  # The input and the text take about 4.7 times the input's size; twice that must be free.
  available_bytes=$(($(sed -n 's/^MemAvailable: *\([0-9]*\) kB/\1/p' /proc/meminfo) * 1024))
  if ((available_bytes < 2 * (input_bytes * 47 / 10))); then
    echo "scale: N = $size skipped: its input and text need about $((input_bytes * 47 / 10 >> 20)) MiB," \
      "and only $((available_bytes >> 20)) MiB are available"
    continue
  fi
  # The untimed run: the memo text's size, in its own bytes.
  memo_bytes=$("$cli" --raw <"$scale_data/both.txt" | wc -c)
  runs=""
  for ((run = 1; run <= scale_runs; ++run)); do runs+="$(measure "$scale_data/both.txt" "$cli");"; done
  scale_rows+=("$size:$input_bytes:$memo_bytes:$runs")
done
python3 "$root/bench/scale_rows.py" "1000000:$input_bytes_1e6:$memo_bytes_1e6:${figures[polinom-cli]}" "${scale_rows[@]}"
