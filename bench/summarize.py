#!/usr/bin/env python3
"""summarize.py RESULT.json... -- the medians of Google Benchmark runs as Markdown tables.

Each RESULT.json is what a benchmark program wrote with --benchmark_out (repetitions with
aggregates). Prints one table per program, and for the recompute program its two targets: the
recompute (assignment after assignment to one component) within 0.25 x the floor at N = 10^6,
and its time(10^6) / time(10^5) <= 11; the first assignment to a new component at N = 10^6 within
40 ms, shown beside with huge pages and without.
The recompute's times are the median wall time of the repetitions: long lines are worked on by two
threads at once, so the wall clock is what a user waits for; the processor time of the whole
process, both threads, is shown beside it. Other tables show both times.
"""
import json
import os
import re
import sys

UNIT_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
FLOOR_RATIO_TARGET = 0.25
GROWTH_TARGET = 11.0
FIRST_RECOMPUTE_TARGET_MS = 40.0


def medians(path):
    """{run_name: benchmark entry} for the median aggregates in path."""
    with open(path) as f:
        data = json.load(f)
    found = {}
    for entry in data.get("benchmarks", []):
        if entry.get("error_occurred"):
            raise SystemExit(f"{path}: {entry['name']}: {entry.get('error_message', 'error')}")
        if entry.get("aggregate_name") == "median":
            found[entry["run_name"]] = entry
    return found


def ms(entry, key="cpu_time"):
    return entry[key] * UNIT_TO_MS[entry["time_unit"]]


def wall(entry):
    return ms(entry, "real_time")


def size_of(run_name):
    match = re.search(r"/N:(\d+)", run_name)
    return int(match.group(1)) if match else None


def items(entry):
    rate = entry.get("items_per_second")
    return f"{rate / 1e6:.1f} M/s" if rate else ""


def generic_table(name, runs):
    print(f"### {name}\n")
    print("| benchmark | median CPU time (ms) | median wall time (ms) | items per second |")
    print("| --- | ---: | ---: | ---: |")
    for run_name, entry in runs.items():
        print(f"| {run_name} | {ms(entry):.3f} | {ms(entry, 'real_time'):.3f} | {items(entry)} |")
    print()


def recompute_table(runs):
    """Returns the list of (target, met) for the recompute program."""
    by_size = {}
    for run_name, entry in runs.items():
        family = run_name.split("/")[0]
        by_size.setdefault(size_of(run_name), {})[family] = entry
    print("### Recompute and floor\n")
    print("| N | recompute, wall (ms) | floor, wall (ms) | recompute / floor | recompute, process CPU (ms) "
          "| floor, process CPU (ms) | recompute, coefficients per second | first recompute, wall (ms) "
          "| first recompute, huge pages refused, wall (ms) | memo text bytes |")
    print("| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
    for n in sorted(k for k in by_size if k is not None):
        row = by_size[n]
        if "Recompute" not in row or "Floor" not in row:
            continue
        recompute, floor = row["Recompute"], row["Floor"]
        first = f"{wall(row['FirstRecompute']):.3f}" if "FirstRecompute" in row else ""
        refused = row.get("FirstRecomputeHugePagesRefused")
        first_refused = f"{wall(refused):.3f}" if refused else ""
        print(f"| {n:,} | {wall(recompute):.3f} | {wall(floor):.3f} | {wall(recompute) / wall(floor):.2f} | "
              f"{ms(recompute):.3f} | {ms(floor):.3f} | {items(recompute)} | {first} | {first_refused} | "
              f"{int(recompute.get('output_bytes', 0)):,} |")
    print()
    verdicts = []
    try:
        big, small = by_size[1_000_000], by_size[100_000]
        ratio = wall(big["Recompute"]) / wall(big["Floor"])
        verdicts.append((f"recompute at N = 10^6 within {FLOOR_RATIO_TARGET} x the floor: {ratio:.2f} x",
                         ratio <= FLOOR_RATIO_TARGET))
        growth = wall(big["Recompute"]) / wall(small["Recompute"])
        verdicts.append((f"recompute time(10^6) / time(10^5) <= {GROWTH_TARGET:g}: {growth:.2f}",
                         growth <= GROWTH_TARGET))
        first = wall(big["FirstRecompute"])
        verdicts.append((f"first assignment to a new component at N = 10^6 within {FIRST_RECOMPUTE_TARGET_MS:g} ms: "
                         f"{first:.1f} ms", first <= FIRST_RECOMPUTE_TARGET_MS))
    except KeyError:
        verdicts.append(("recompute targets: the runs at N = 10^5 and 10^6 are missing", False))
    return verdicts


def main(paths):
    verdicts = []
    # The recompute's runs come from two programs: the one with huge pages, and the one built with
    # their advice replaced, which times the first recompute alone. One table shows both.
    recompute_families = {"Recompute", "FirstRecomputeHugePagesRefused"}
    recompute_runs = {}
    for path in paths:
        runs = medians(path)
        name = os.path.splitext(os.path.basename(path))[0]
        if any(run_name.split("/")[0] in recompute_families for run_name in runs):
            recompute_runs.update(runs)
        else:
            generic_table(name, runs)
    if recompute_runs:
        verdicts += recompute_table(recompute_runs)
    for text, met in verdicts:
        print(f"- {'met' if met else 'MISSED'}: {text}")
    if verdicts:
        print()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
