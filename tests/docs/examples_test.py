#!/usr/bin/python3
"""Runs every example the manual pages and the README show, and compares what it prints (standard
output and standard error together) with what they say it prints.

    examples_test.py BIN_DIR DOCUMENT...

An example is a line "$ COMMAND" in a literal block (.Bd -literal in a manual page, an indented
block in the README), followed by the lines it prints. A command shown without output (starting
the window on a display) is listed and not run. The commands run with BIN_DIR first on PATH and
with "build/bin/" read as BIN_DIR, in an environment of their own: no display, the C.UTF-8 locale.
"""
import os
import re
import subprocess
import sys
import tempfile


def mdoc_examples(text):
    """(command, expected output or None) for each "$ " line of a .Bd -literal block."""
    examples, block = [], None
    for line in text.splitlines():
        if line.startswith(".Bd -literal"):
            block = []
        elif line.startswith(".Ed") and block is not None:
            examples += split_examples(block, exact=True)
            block = None
        elif block is not None:
            block.append(line.replace("\\e", "\\").replace("\\&", "").replace("\\-", "-"))
    return examples


def readme_examples(text):
    """The same for the README's indented blocks; their trailing empty lines are not shown."""
    examples, block = [], []
    for line in text.splitlines() + [""]:
        if line.startswith("    ") or (block and line == ""):
            block.append(line[4:])
            continue
        if block:
            examples += split_examples(block, exact=False)
        block = []
    return examples


def split_examples(block, exact):
    examples = []
    for line in block:
        if line.startswith("$ "):
            examples.append([line[2:], [], exact])
        elif examples:
            examples[-1][1].append(line)
    result = []
    for command, output, exact in examples:
        if not exact:
            while output and output[-1] == "":
                output.pop()
        result.append((command, ["\n".join(output) + "\n" if output else None, exact]))
    return result


def runs_ours(command):
    return re.search(r"(^|[\s|;&/])polinom(-cli)?(\s|$)", command)


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    failures = 0
    ran = 0
    with tempfile.TemporaryDirectory() as home:
        environment = {"PATH": f"{bin_dir}:/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8",
                       "XDG_RUNTIME_DIR": home}
        for document in sys.argv[2:]:
            text = open(document, encoding="utf-8").read()
            examples = mdoc_examples(text) if document.endswith((".1", ".8")) else readme_examples(text)
            for command, (expected, exact) in examples:
                if not runs_ours(command):
                    continue
                where = f"{os.path.basename(document)}: $ {command}"
                if expected is None:
                    print(f"shown without output, not run: {where}")
                    continue
                run = subprocess.run(["bash", "-c", command.replace("build/bin/", bin_dir + "/") + " 2>&1"],
                                     env=environment, capture_output=True, timeout=60)
                printed = run.stdout.decode("utf-8", "replace")
                if not exact:
                    printed = printed.rstrip("\n") + "\n"
                ran += 1
                if printed != expected:
                    failures += 1
                    print(f"FAIL: {where}\n--- the document says:\n{expected}--- it printed:\n{printed}")
                else:
                    print(f"ok: {where}")
    print(f"{ran - failures} passed, {failures} failed")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
