#!/usr/bin/python3
"""polinom-cli.exe under Wine against the Linux build of the same commit: for each run of the table
(tests/support/cli_runs.py), the same standard output, standard error and exit status, byte for
byte.

    cli_like_linux_test.py LINUX_CLI WINDOWS_CLI WINE
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import cli_runs  # noqa: E402  (found beside this folder)


def main():
    linux, windows, wine = sys.argv[1:4]
    return cli_runs.compare(cli_runs.runs(cli_only=True), [linux], [wine, windows], ("Linux", "Windows"))


if __name__ == "__main__":
    sys.exit(main())
