#!/usr/bin/python3
"""polinom-cli.exe under Wine against the Linux build of the same commit: for each run of a table,
the same standard output, standard error and exit status, byte for byte.

    cli_like_linux_test.py LINUX_CLI WINDOWS_CLI WINE
"""
import subprocess
import sys

RUNS = [
    ("the example", ["1,2,3", "4,5,6"], b""),
    ("lines on standard input, LF", [], b"1,2,3\n4,5,6\n"),
    ("lines on standard input, CR LF", [], b"1,2,3\r\n4,5,6\r\n"),
    ("a last line without its line break", [], b"1,2,3\n4,5,6"),
    ("a Ctrl+Z byte in the input", [], b"1,2,3\n4,\x1a5\n"),
    ("a Ctrl+Z byte after the lines", [], b"1,2,3\n4,5,6\n\x1a"),
    ("a byte-order mark", [], b"\xef\xbb\xbf1,2,3\n4,5,6\n"),
    ("raw", ["--raw", "1,2,3", "4,5,6"], b""),
    ("raw from standard input", ["--raw"], b"-7,0,4\r\n3\r\n"),
    ("trace", ["--trace", "1,2,3", "4,5,6"], b""),
    ("trace with a failure", ["--trace", "1,2,3", "4,x"], b""),
    ("blank delimiter", ["-d", " ", "1 2 3", "4 5 6"], b""),
    ("comma delimiter", ["--delimiter", ",", "1,2", "3"], b""),
    ("full stop delimiter", ["--delimiter=.", "1.2.3", "4.5"], b""),
    ("semicolon delimiter", ["-d", ";", "1;2", "3;4"], b""),
    ("a refused delimiter", ["-d", "x", "1,2", "3"], b""),
    ("a Cyrillic delimiter", ["-d", "я", "1,2", "3"], b""),
    ("bad input", ["1,2,", "3"], b""),
    ("one line", ["1,2,3"], b""),
    ("three lines", ["1", "2", "3"], b""),
    ("empty input", [], b""),
    ("a sum past 32 bits", ["2147483647", "1"], b""),
    ("hexadecimal and minus rules", ["$10,-$10,--5,5-", "0x10,007"], b""),
    ("usage error", ["--bogus", "1", "2"], b""),
    ("a flag with a value", ["--trace=yes", "1", "2"], b""),
    ("help", ["--help"], b""),
    ("version", ["--version"], b""),
    ("a line after --", ["--", "-1,2", "3"], b""),
    ("long lines", [], (",".join(str(i * 37 % 2000 - 1000) for i in range(20000)) + "\n" +
                        ",".join(str(-i) for i in range(15000)) + "\n").encode()),
]


def run(command, standard_input):
    finished = subprocess.run(command, input=standard_input, capture_output=True, timeout=120)
    return finished.stdout, finished.stderr, finished.returncode


def main():
    linux, windows, wine = sys.argv[1:4]
    failures = 0
    for name, arguments, standard_input in RUNS:
        expected = run([linux] + arguments, standard_input)
        got = run([wine, windows] + arguments, standard_input)
        if got == expected:
            print(f"ok: {name}")
            continue
        failures += 1
        print(f"FAIL: {name} {arguments!r}")
        for part, theirs, ours in zip(("standard output", "standard error", "exit status"), expected, got):
            if theirs != ours:
                shown = (lambda value: value[:300] if isinstance(value, bytes) else value)
                print(f"  {part}: Linux {shown(theirs)!r}\n  {' ' * len(part)}  Windows {shown(ours)!r}")
    print(f"{len(RUNS) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
