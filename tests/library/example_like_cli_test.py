#!/usr/bin/python3
"""The console example, built against the installed package, against polinom-cli: for each run of the
table the example takes (tests/support/cli_runs.py), the same standard output and standard error,
byte for byte, and the same exit status. polinom-cli's standard error holds the component's messages
and lines of its own after them (where a line does not read, and why), each beginning
"polinom-cli: ": the example shows the component's messages alone, so those lines are left out of
polinom-cli's side.

    example_like_cli_test.py POLINOM_CLI EXAMPLE_COMMAND...

EXAMPLE_COMMAND is the example's program, or an emulator and the program (Wine and the Windows
build, compared with the Linux polinom-cli).
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import cli_runs  # noqa: E402  (found beside this folder)


def component_messages(result):
    """polinom-cli's result with its own lines taken out of its standard error."""
    output, errors, status = result
    lines = errors.splitlines(keepends=True)
    return output, b"".join(line for line in lines if not line.startswith(b"polinom-cli: ")), status


def main():
    cli, example = sys.argv[1], sys.argv[2:]
    return cli_runs.compare(cli_runs.runs(cli_only=False), [cli], example, ("polinom-cli", "example"),
                            component_messages)


if __name__ == "__main__":
    sys.exit(main())
