#!/usr/bin/python3
"""polinom-cli says how to type its lines when, and only when, a person types them: standard input
a terminal (a pseudo-terminal here), not a pipe, and no line given as an argument.

    terminal_prompt_test.py POLINOM_CLI
"""
import os
import subprocess
import sys

PROMPT = "polinom-cli: reading two lines of coefficients; type each, then Enter, and end with Ctrl+D\n"
RESULT = "Полином 1: 1+2*(x^1)\n\nПолином 2: 3\n\nРезультат:  4+2*(x^1)\n\n"
TIMEOUT = 30


def run_on_terminal(program, arguments, typed):
    """Runs program with standard input a pseudo-terminal on which typed is typed, its output and
    messages captured apart; returns (status, output, messages)."""
    leader, follower = os.openpty()
    try:
        process = subprocess.Popen([program, *arguments], stdin=follower, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        os.close(follower)
        follower = None
        # The terminal keeps what is typed until the program reads it; Ctrl+D at a line's start ends the input.
        os.write(leader, typed)
        output, messages = process.communicate(timeout=TIMEOUT)
        return process.returncode, output.decode(), messages.decode()
    finally:
        os.close(leader)
        if follower is not None:
            os.close(follower)


def run_on_pipe(program, arguments, standard_input):
    run = subprocess.run([program, *arguments], input=standard_input, capture_output=True, timeout=TIMEOUT)
    return run.returncode, run.stdout.decode(), run.stderr.decode()


def main():
    program = sys.argv[1]
    cases = [
        ("typed at a terminal", run_on_terminal(program, [], b"1,2\n3\n\x04"), (0, RESULT, PROMPT)),
        ("typed, with a delimiter", run_on_terminal(program, ["-d", ";"], b"1;2\n3\n\x04"),
         (0, RESULT, PROMPT)),
        ("lines as arguments, a terminal unread", run_on_terminal(program, ["1,2", "3"], b""), (0, RESULT, "")),
        ("piped", run_on_pipe(program, [], b"1,2\n3\n"), (0, RESULT, "")),
    ]
    failures = 0
    for name, got, expected in cases:
        if got != expected:
            failures += 1
            print(f"FAIL: {name}\n  expected {expected!r}\n  got      {got!r}")
        else:
            print(f"ok: {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
