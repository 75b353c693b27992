#!/usr/bin/python3
"""polinom-cli built for 32-bit x86 (i686), run under an emulator, against the x86-64 build of the
same commit: for each run of a table, the same standard output, standard error and exit status, byte
for byte. The table is the one the Windows build is compared on (tests/support/cli_runs.py), and runs where 32 bits show: the
ends of the coefficients' range, sums past them (held in 64 bits), and lines of a million terms,
whose text is tens of megabytes.

    cli_like_64bit_test.py CLI_64BIT CLI_32BIT EMULATOR...
"""
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import cli_runs  # noqa: E402  (found beside this folder)

MOST = 2**31 - 1
# The most negative coefficient: a minus is dropped before the number is read, so it takes two.
LEAST = f"--{2**31}"


def million_terms(seed):
    """Two lines of 10^6 coefficients from a fixed seed: any 32-bit value, small ones, zeros, and the
    range's ends often, so that many sums lie past it."""
    chosen = random.Random(seed)
    picks = [lambda: chosen.randint(-MOST, MOST), lambda: MOST, lambda: -MOST - 1, lambda: 0,
             lambda: chosen.randint(-9, 9)]

    def term():
        value = chosen.choice(picks)()
        return LEAST if value == -MOST - 1 else str(value)

    return [",".join(term() for _ in range(1_000_000)) for _ in range(2)]


def a_million_terms_runs():
    first, second = million_terms(1)
    lines = (first + "\n" + second + "\n").encode()
    past_the_ends = ",".join([str(MOST), LEAST] * 500_000) + "\n" + ",".join(["1", "-1"] * 500_000) + "\n"
    return [
        ("a million terms a line, from standard input", [], lines),
        ("a million terms a line, raw", ["--raw"], lines),
        ("a million terms a line, blank delimiter", ["-d", " "], lines.replace(b",", b" ")),
        ("a million terms whose every sum lies past the 32-bit range", [], past_the_ends.encode()),
        ("a bad term after a million good ones", [], (first + ",x\n" + second + "\n").encode()),
    ]


RUNS = cli_runs.runs(cli_only=True) + [
    ("the 32-bit range's ends", [f"{MOST},{LEAST}", f"{LEAST},{MOST}"], b""),
    ("sums past both 32-bit ends", [f"{MOST},{LEAST},{MOST}", "1,-1,-1"], b""),
    ("one past the greatest coefficient", [f"{MOST + 1}", "1"], b""),
    ("the most negative coefficient with one minus", ["--", f"-{MOST + 1}", "1"], b""),
    ("hexadecimal range ends", ["$7FFFFFFF,$80000000,$FFFFFFFF", "0x7fffffff,-$1"], b""),
    ("hexadecimal past 32 bits", ["$100000000", "1"], b""),
    ("range ends on standard input, CR LF", [], f"{MOST},{LEAST}\r\n1,-1\r\n".encode()),
] + a_million_terms_runs()


def main():
    wide, narrow, emulator = sys.argv[1], sys.argv[2], sys.argv[3:]
    return cli_runs.compare(RUNS, [wide], emulator + [narrow], ("x86-64", "i686"))


if __name__ == "__main__":
    sys.exit(main())
