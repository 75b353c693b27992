#!/usr/bin/python3
"""Runs every example the manual pages, the README and the guides show, and compares what it prints
(standard output and standard error together) with what they say it prints; and checks that every
link from one Markdown page to another file, or to a heading of one, leads somewhere.

    examples_test.py BIN_DIR DOCUMENT...

An example is a line "$ COMMAND" in a literal block (.Bd -literal in a manual page, an indented
block in a Markdown page), followed by the lines it prints. A command shown without output (starting
the window on a display) is listed and not run. The commands run with BIN_DIR first on PATH and
with "build/bin/" read as BIN_DIR, in an environment of their own: no display, the C.UTF-8 locale.

A manual page is checked as its source says and as a reader sees it: rendered by man (groff) and
by mandoc, each example as printed on the screen must be what the program prints. On the screen a
blank at a line's end cannot be seen, and a literal block's last empty line runs into the space
after it, so those are compared as a reader sees them; every other character and empty line counts.
The rendered pages must show as many examples as their source holds, and no quotation inside
another (a macro that swallowed the next one).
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
            block.append(line.replace("\\e", "\\").replace("\\&", "").replace("\\-", "-").replace("\\~", " "))
    return examples


def markdown_examples(text):
    """The same for a Markdown page's indented blocks; their trailing empty lines are not shown."""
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


def render(document, renderer, environment):
    """The page as a reader sees it on an 80-column terminal: its text, without bold or underline."""
    if renderer == "man":
        command = ["man", "-l", document]
        environment = dict(environment, MANWIDTH="80", MANPAGER="cat", PAGER="cat")
    else:
        command = ["mandoc", "-T", "utf8", "-O", "width=80", document]
    run = subprocess.run(command, env=environment, capture_output=True, timeout=60, check=True)
    # Bold and underline are a character, a backspace and the character again (or "_").
    return re.sub(".\b", "", run.stdout.decode("utf-8"))


def rendered_examples(text):
    """(command, expected output or None) for each "$ " line of the rendered page's literal blocks:
    the lines after it that keep its indentation, or are empty, up to the next text less indented."""
    examples = []
    lines = text.splitlines()
    for number, line in enumerate(lines):
        shown = re.match(r"^( {6,})\$ (.*)$", line)
        if not shown:
            continue
        indent = shown.group(1)
        output = []
        for following in lines[number + 1:]:
            if following.strip() and not following.startswith(indent) or following.startswith(indent + "$ "):
                break
            output.append(following[len(indent):])
        examples.append((shown.group(2), [as_seen("\n".join(output)) if any(output) else None, False]))
    return examples


def as_seen(text):
    """Text as a reader sees it on a screen: no blank at a line's end, no empty lines at the end."""
    lines = [line.rstrip() for line in text.split("\n")]
    while lines and not lines[-1]:
        lines.pop()
    return "\n".join(lines) + "\n" if lines else ""


def nested_quotation(text):
    """The first quotation that opens inside another, or None."""
    depth = 0
    for number, line in enumerate(text.splitlines(), 1):
        for character in line:
            if character == "\u2018":
                depth += 1
                if depth > 1:
                    return f"line {number}: {line.strip()}"
            elif character == "\u2019" and depth:
                depth -= 1
    return None


def heading_anchor(heading):
    """The anchor a Markdown viewer gives a heading: lower case, punctuation dropped, blanks as -."""
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


def broken_links(document, text):
    """Each link of a Markdown page to a file of the tree that is not there, or to a heading the file
    does not have. Links to other sites, and the text of code blocks and spans, are not read."""
    prose = re.sub(r"`[^`\n]*`", "", "\n".join(line for line in text.splitlines() if not line.startswith("    ")))
    broken = []
    for target in re.findall(r"\]\(([^)\s]+)\)", prose):
        if re.match(r"^[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(document), path)) if path else document
        if not os.path.isfile(linked):
            broken.append(f"the link to {target} leads to no file")
        elif anchor:
            linked_text = open(linked, encoding="utf-8").read()
            anchors = {heading_anchor(heading) for heading in re.findall(r"^#+ (.*)$", linked_text, re.M)}
            if anchor not in anchors:
                broken.append(f"the link to {target}: {path or 'the page'} has no heading of that anchor")
    return broken


def runs_ours(command):
    return re.search(r"(^|[\s|;&/])polinom(-cli)?(\s|$)", command)


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    failures = 0
    links_broken = 0
    ran = 0
    with tempfile.TemporaryDirectory() as home:
        environment = {"PATH": f"{bin_dir}:/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8",
                       "XDG_RUNTIME_DIR": home}
        for document in sys.argv[2:]:
            text = open(document, encoding="utf-8").read()
            readings = []
            if document.endswith((".1", ".8")):
                readings.append(("source", mdoc_examples(text)))
                for renderer in ("man", "mandoc"):
                    page = render(document, renderer, environment)
                    readings.append((f"as {renderer} shows it", rendered_examples(page)))
                    where = f"{os.path.basename(document)} as {renderer} shows it"
                    if len(readings[-1][1]) != len(readings[0][1]):
                        failures += 1
                        print(f"FAIL: {where}: {len(readings[-1][1])} examples, the source holds "
                              f"{len(readings[0][1])}\n{page}")
                    if nested := nested_quotation(page):
                        failures += 1
                        print(f"FAIL: {where}: a quotation inside another, {nested}")
            else:
                readings.append(("", markdown_examples(text)))
                for broken in broken_links(document, text):
                    links_broken += 1
                    print(f"FAIL: {os.path.basename(document)}: {broken}")
            for reading, examples in readings:
                failures += run_examples(document, reading, examples, bin_dir, environment)
                ran += sum(1 for command, (expected, _) in examples if runs_ours(command) and expected is not None)
    print(f"{ran - failures} passed, {failures + links_broken} failed")
    return 1 if failures or links_broken or ran == 0 else 0


def run_examples(document, reading, examples, bin_dir, environment):
    """Runs the examples read from document; returns how many printed something else."""
    failures = 0
    for command, (expected, exact) in examples:
        if not runs_ours(command):
            continue
        where = f"{os.path.basename(document)}{' ' + reading if reading else ''}: $ {command}"
        if expected is None:
            print(f"shown without output, not run: {where}")
            continue
        run = subprocess.run(["bash", "-c", command.replace("build/bin/", bin_dir + "/") + " 2>&1"],
                             env=environment, capture_output=True, timeout=60)
        printed = run.stdout.decode("utf-8", "replace")
        if reading.startswith("as "):
            printed = as_seen(printed)
        elif not exact:
            printed = printed.rstrip("\n") + "\n"
        if printed != expected:
            failures += 1
            print(f"FAIL: {where}\n--- the document says:\n{expected}--- it printed:\n{printed}")
        else:
            print(f"ok: {where}")
    return failures


if __name__ == "__main__":
    sys.exit(main())
