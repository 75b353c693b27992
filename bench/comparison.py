#!/usr/bin/env python3
"""comparison.py INPUT_BYTES MEMO_BYTES CLI OFF PIPE GP NUMPY [BEFORE] -- the whole-process table.

Each of CLI ... BEFORE is one tool's rounds from whole_process.py, "WALL PEAK_KIB CPU;" after another:
polinom-cli, polinom-cli with huge pages refused, its output alone moved through a pipe, PARI/GP,
numpy, and optionally an earlier build of polinom-cli. Prints the table and the targets, each met
or missed.
"""
import statistics
import sys

NAMES = [
    "polinom-cli",
    "polinom-cli, huge pages refused",
    "its output alone through a pipe (cat, read by cat)",
    "PARI/GP (peer_gp.sh)",
    "numpy (peer_numpy.sh)",
    "polinom-cli before (BEFORE_CLI)",
]


def rounds(argument):
    return [tuple(map(float, r.split())) for r in argument.split(";") if r]


def main(input_bytes, memo_bytes, figures):
    runs = [rounds(argument) for argument in figures]
    rows = [(name, r) for name, r in zip(NAMES, runs) if r]
    wall = [statistics.median(w for w, _, _ in r) for _, r in rows]
    peak = [statistics.median(p for _, p, _ in r) / 1024 for _, r in rows]
    cpu = [statistics.median(c for _, _, c in r) for _, r in rows]
    cli, off, pipe, gp, numpy = wall[:5]
    print()
    print("| tool | wall (s), median | wall, each round | processor (s), median | peak RSS (MiB), median "
          "| polinom-cli is faster by |")
    print("| --- | ---: | --- | ---: | ---: | ---: |")
    for (name, r), w, p, c in zip(rows, wall, peak, cpu):
        faster = f"{w / cli:.1f} x" if name not in (NAMES[0], NAMES[2]) else ""
        print(f"| {name} | {w:.3f} | {' / '.join(f'{x:.3f}' for x, _, _ in r)} | {c:.3f} | {p:.1f} | {faster} |")
    print()
    budget = 1.3 * (input_bytes + memo_bytes) / 2**20
    verdicts = [
        (f"at least 40 x faster than PARI/GP: {gp / cli:.1f} x", gp >= 40 * cli),
        (f"at least 40 x faster than numpy: {numpy / cli:.1f} x", numpy >= 40 * cli),
        (f"at most 2 x the time of moving its output alone through a pipe: {cli / pipe:.2f} x", cli <= 2 * pipe),
        (f"peak <= 1.3 x (input {input_bytes:,} B + memo text {memo_bytes:,} B) = {budget:.1f} MiB: "
         f"{peak[0]:.1f} MiB, {peak[0] / budget * 1.3:.2f} x", peak[0] <= budget),
        (f"peak below both peers: {peak[0]:.1f} MiB against {peak[3]:.1f} and {peak[4]:.1f}",
         peak[0] < min(peak[3], peak[4])),
    ]
    for text, met in verdicts:
        print(f"- {'met' if met else 'MISSED'}: polinom-cli {text}")
    print(f"- huge pages: with them {cli:.3f} s, refused {off:.3f} s ({off / cli:.2f} x); processor time "
          f"{cpu[0]:.3f} s against {cpu[1]:.3f} s ({cpu[1] / cpu[0]:.2f} x); peak {peak[0]:.1f} MiB against {peak[1]:.1f} MiB")


if __name__ == "__main__":
    if len(sys.argv) < 8:
        sys.exit(__doc__.strip().splitlines()[0])
    main(int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:9])
