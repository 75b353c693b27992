#!/usr/bin/python3
"""The console example, built against the installed package, against polinom-cli: for each run of a
table, the same standard output and standard error, byte for byte, and the same exit status.
polinom-cli's standard error holds the component's messages and lines of its own after them (where a
line does not read, and why), each beginning "polinom-cli: ": the example shows the component's
messages alone, so those lines are left out of polinom-cli's side.

    example_like_cli_test.py POLINOM_CLI EXAMPLE_COMMAND...

EXAMPLE_COMMAND is the example's program, or an emulator and the program (Wine and the Windows
build, compared with the Linux polinom-cli).
"""
import subprocess
import sys

# Two lines of 10^5 terms each: the first of mixed signs, the second of zeros and large values.
LONG_FIRST = ",".join(str(i * 7919 % 20001 - 10000) for i in range(100_000))
LONG_SECOND = ",".join(str((i % 3 - 1) * 2_000_000_000 // (i % 5 + 1)) for i in range(100_000))

RUNS = [
    ("the example", ["1,2,3", "4,5,6"], b""),
    ("lines on standard input, LF", [], b"1,2,3\n4,5,6\n"),
    ("lines on standard input, CR LF", [], b"-7,0,4\r\n3\r\n"),
    ("a sum to zero", [], b"-1,0,2\n1,0,-2\n"),
    ("a sum past 32 bits", ["2147483647", "1"], b""),
    ("hexadecimal and minus rules", ["$10,-$10,--5,5-", "0x10,007"], b""),
    ("semicolon delimiter", ["-d", ";", "1;2", "3;4"], b""),
    ("blank delimiter", ["-d", " ", "1 2 3", "4 5 6"], b""),
    ("incorrect input: a letter", ["1,a", "2"], b""),
    ("incorrect input: a trailing delimiter", ["1,2,", "3"], b""),
    ("incorrect input: an empty line", ["", "1"], b""),
    ("a refused delimiter", ["-d", "x", "1,2", "3"], b""),
    ("a refused delimiter, then lines it cannot read", ["-d", "x", "1;2", "3"], b""),
    ("lines of 10^5 terms", [], (LONG_FIRST + "\n" + LONG_SECOND + "\n").encode()),
]


def run(command, standard_input):
    finished = subprocess.run(command, input=standard_input, capture_output=True, timeout=120)
    return finished.stdout, finished.stderr, finished.returncode


def component_messages(result):
    """polinom-cli's result with its own lines taken out of its standard error."""
    output, errors, status = result
    lines = errors.splitlines(keepends=True)
    return output, b"".join(line for line in lines if not line.startswith(b"polinom-cli: ")), status


def first_difference(a, b):
    return next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))


def main():
    cli, example = sys.argv[1], sys.argv[2:]
    failures = 0
    for name, arguments, standard_input in RUNS:
        expected = component_messages(run([cli] + arguments, standard_input))
        got = run(example + arguments, standard_input)
        if got == expected:
            print(f"ok: {name} ({len(got[0])} bytes)")
            continue
        failures += 1
        print(f"FAIL: {name} {arguments[:4]!r}")
        for part, theirs, ours in zip(("standard output", "standard error", "exit status"), expected, got):
            if theirs != ours:
                if isinstance(theirs, bytes):
                    at = first_difference(theirs, ours)
                    theirs, ours = theirs[max(at - 40, 0):at + 40], ours[max(at - 40, 0):at + 40]
                    part += f" from byte {max(at - 40, 0)}"
                print(f"  {part}: polinom-cli {theirs!r}\n  {' ' * len(part)}  example {ours!r}")
    print(f"{len(RUNS) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
