#!/usr/bin/env python3
"""scale_rows.py N:INPUT_BYTES:MEMO_BYTES:RUNS... -- the scale table of polinom-cli.

RUNS are whole_process.py's runs, "WALL PEAK_KIB CPU;" after another. The first row is the smallest N.
Prints each N's median wall time, its ratio to the row before, and its peak against the input and
the memo text together, then the targets: time linear (each tenfold N at most 11 x the time) and
peak at most 1.3 x (input + memo text).
"""
import statistics
import sys


def main(rows):
    parsed = []
    for row in rows:
        terms, input_bytes, memo_bytes, runs = row.split(":", 3)
        figures = [tuple(map(float, r.split())) for r in runs.split(";") if r]
        wall = statistics.median(w for w, _, _ in figures)
        peak = statistics.median(p for _, p, _ in figures) * 1024
        cpu = statistics.median(c for _, _, c in figures)
        parsed.append((int(terms), int(input_bytes), int(memo_bytes), wall, peak, figures, cpu))
    print()
    print("| N | input | memo text | wall (s), median | each run | x the row before | processor (s), median "
          "| x the row before | peak | peak / (input + text) |")
    print("| ---: | ---: | ---: | ---: | --- | ---: | ---: | ---: | ---: | ---: |")
    verdicts = []
    for i, (terms, input_bytes, memo_bytes, wall, peak, figures, cpu) in enumerate(parsed):
        growth = ""
        cpu_growth = ""
        if i > 0:
            before = parsed[i - 1]
            ratio = wall / before[3]
            allowed = 1.1 * terms / before[0]
            growth = f"{ratio:.2f}"
            cpu_growth = f"{cpu / before[6]:.2f}"
            verdicts.append((f"N = {terms:,} at most {allowed:.0f} x the time of N = {before[0]:,}: {ratio:.2f} x",
                             ratio <= allowed))
        share = peak / (input_bytes + memo_bytes)
        verdicts.append((f"N = {terms:,}: peak at most 1.3 x (input + memo text): {share:.2f} x", share <= 1.3))
        print(f"| {terms:,} | {input_bytes / 2**20:,.1f} MiB | {memo_bytes / 2**20:,.1f} MiB | {wall:.3f} | "
              f"{' / '.join(f'{w:.3f}' for w, _, _ in figures)} | {growth} | {cpu:.3f} | {cpu_growth} | "
              f"{peak / 2**20:,.1f} MiB | {share:.2f} |")
    print()
    for text, met in verdicts:
        print(f"- {'met' if met else 'MISSED'}: {text}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().splitlines()[0])
    main(sys.argv[1:])
