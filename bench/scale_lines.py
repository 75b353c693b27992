#!/usr/bin/env python3
"""scale_lines.py GEN_PY N WORK_DIR OUT_DIR -- two lines of N terms for the scale rows.

Up to 10^7 terms the peers' generator writes them (seed 42, OUT_DIR/a.txt and b.txt). Past it, N
must be a multiple of 10^7: the two lines of 10^7 (made once in WORK_DIR/n10000000) are repeated
N / 10^7 times each, joined by commas, which takes seconds where the generator would take minutes,
and gives the same mix of values and lengths.
"""
import os
import subprocess
import sys

BASE = 10_000_000


def main(gen_py, terms, work_dir, out_dir):
    if terms <= BASE:
        subprocess.run([sys.executable, gen_py, str(terms), "42", out_dir], check=True)
        return 0
    if terms % BASE != 0:
        sys.exit(f"scale_lines: {terms} terms is past {BASE:,} and not a multiple of it")
    base_dir = os.path.join(work_dir, f"n{BASE}")
    if not all(os.path.exists(os.path.join(base_dir, name)) for name in ("a.txt", "b.txt")):
        os.makedirs(base_dir, exist_ok=True)
        subprocess.run([sys.executable, gen_py, str(BASE), "42", base_dir], check=True)
    for name in ("a.txt", "b.txt"):
        with open(os.path.join(base_dir, name), "rb") as source:
            line = source.read().rstrip(b"\n")
        with open(os.path.join(out_dir, name), "wb") as out:
            for copy in range(terms // BASE):
                if copy:
                    out.write(b",")
                out.write(line)
            out.write(b"\n")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[0])
    sys.exit(main(sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]))
