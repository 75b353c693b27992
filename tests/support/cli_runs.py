"""The runs that compare a program reading two lines of coefficients with the Linux polinom-cli: one
table, and the loop that runs each of them on both sides and compares standard output, standard
error and exit status, byte for byte.

Every run is given to polinom-cli. A run marked CLI_ONLY uses something only polinom-cli has (its
long options, --raw, --help, "--", its trace, which writes a message's line breaks escaped, its
reading of a Ctrl+Z or a byte-order mark, its usage errors): programs that take only the console
example's arguments ([--trace] [-d C] [LINE1 LINE2]) leave it out.
"""
import subprocess

# Two lines of 10^5 terms each: the first of mixed signs, the second of zeros and large values.
LONG_FIRST = ",".join(str(i * 7919 % 20001 - 10000) for i in range(100_000))
LONG_SECOND = ",".join(str((i % 3 - 1) * 2_000_000_000 // (i % 5 + 1)) for i in range(100_000))
# Two lines of 20000 and 15000 terms: a line read in many blocks, the sum longer than the shorter.
MANY_FIRST = ",".join(str(i * 37 % 2000 - 1000) for i in range(20000))
MANY_SECOND = ",".join(str(-i) for i in range(15000))

CLI_ONLY = "polinom-cli only"

# (name, arguments, standard input[, CLI_ONLY])
RUNS = [
    ("the example", ["1,2,3", "4,5,6"], b""),
    ("lines on standard input, LF", [], b"1,2,3\n4,5,6\n"),
    ("lines on standard input, CR LF", [], b"1,2,3\r\n4,5,6\r\n"),
    ("lines on standard input, CR LF, a zero term and a line of one term", [], b"-7,0,4\r\n3\r\n"),
    ("a last line without its line break", [], b"1,2,3\n4,5,6"),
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
    ("lines of 20000 and 15000 terms", [], (MANY_FIRST + "\n" + MANY_SECOND + "\n").encode()),
    ("a Ctrl+Z byte in the input", [], b"1,2,3\n4,\x1a5\n", CLI_ONLY),
    ("a Ctrl+Z byte after the lines", [], b"1,2,3\n4,5,6\n\x1a", CLI_ONLY),
    ("a byte-order mark", [], b"\xef\xbb\xbf1,2,3\n4,5,6\n", CLI_ONLY),
    ("trace", ["--trace", "1,2,3", "4,5,6"], b"", CLI_ONLY),
    ("trace with a failure", ["--trace", "1,2,3", "4,x"], b"", CLI_ONLY),
    ("raw", ["--raw", "1,2,3", "4,5,6"], b"", CLI_ONLY),
    ("raw from standard input", ["--raw"], b"-7,0,4\r\n3\r\n", CLI_ONLY),
    ("comma delimiter", ["--delimiter", ",", "1,2", "3"], b"", CLI_ONLY),
    ("full stop delimiter", ["--delimiter=.", "1.2.3", "4.5"], b"", CLI_ONLY),
    ("a Cyrillic delimiter", ["-d", "я", "1,2", "3"], b"", CLI_ONLY),
    ("one line", ["1,2,3"], b"", CLI_ONLY),
    ("three lines", ["1", "2", "3"], b"", CLI_ONLY),
    ("empty input", [], b"", CLI_ONLY),
    ("usage error", ["--bogus", "1", "2"], b"", CLI_ONLY),
    ("a flag with a value", ["--trace=yes", "1", "2"], b"", CLI_ONLY),
    ("help", ["--help"], b"", CLI_ONLY),
    ("version", ["--version"], b"", CLI_ONLY),
    ("a line after --", ["--", "-1,2", "3"], b"", CLI_ONLY),
    ("a second -- after the options' one is a line", ["--", "1", "--", "2"], b"", CLI_ONLY),
]


def runs(cli_only):
    """The table's runs as (name, arguments, standard input), with or without those of CLI_ONLY."""
    return [run[:3] for run in RUNS if cli_only or CLI_ONLY not in run[3:]]


def run(command, standard_input):
    finished = subprocess.run(command, input=standard_input, capture_output=True, timeout=300)
    return finished.stdout, finished.stderr, finished.returncode


def first_difference(a, b):
    return next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))


def compare(table, expected_command, got_command, names, expected_filter=lambda result: result):
    """Runs each of the table's runs with both commands and prints what differs; returns the exit
    status for the test: 0 when every run gave the same result on both sides, else 1.
    expected_filter turns polinom-cli's result into what the other program is expected to give."""
    expected_name, got_name = names
    failures = 0
    for name, arguments, standard_input in table:
        expected = expected_filter(run(expected_command + arguments, standard_input))
        got = run(got_command + arguments, standard_input)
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
                print(f"  {part}: {expected_name} {theirs!r}\n  {' ' * len(part)}  {got_name} {ours!r}")
    print(f"{len(table) - failures} passed, {failures} failed")
    return 1 if failures else 0
