#!/usr/bin/python3
"""Each layer sees its own headers and those of the layers below it, and no others: a file of the
layer that includes a header of a layer above it, or beside it, does not build.

    layers_test.py COMPILE_COMMANDS_JSON SOURCE_ROOT BACKEND...

Headers are looked for under the root and under include/ (those offered to other programs).
Each case preprocesses a one-line file, #include "HEADER", with the very command the build uses for
a source file of the layer (compile_commands.json), and expects every include to be found, or the
failure to be that very header not found: what a layer sees is the preprocessor's business, and the
builds compile every header anyway. Any other failure (a header the probed one includes, missing
here) is an error of the test, not a pass: so the toolkit's own include folders are added to every probe, and a
header seen across a layer still fails the case even when what it includes is missing.

BACKEND names the window backends this build makes (qt, win32): the rows of a backend not built here
are left out, and every other row's source must be in the build.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import compile_commands  # noqa: E402  (scripts/compile_commands.py)

QT_VIEW = "platform/qt/MemoView.h"
WIN32_VIEW = "platform/win32/TextView.h"

# (the backend the row needs or None, a source file of the layer, headers it must see, headers it
# must not see)
CASES = [
    (None, "system/TwoHalves.cpp", ["system/MemoryPages.h"], ["polinom/platform/SysUtils.h", "polinom/UPolinom.h"]),
    (None, "platform/Memo.cpp", ["polinom/platform/Forms.h", "system/TwoHalves.h"],
     ["platform/view/TextViewModel.h", "polinom/UPolinom.h", "cli/Options.h", "app/Unit1.h", QT_VIEW,
      WIN32_VIEW]),
    (None, "component/UPolinom.cpp", ["polinom/platform/Memo.h", "polinom/UPolinom.h", "system/TwoHalves.h"],
     ["polinom/qt/QtWindowSystem.h", "cli/Options.h", "app/Unit1.h", QT_VIEW, WIN32_VIEW,
      "tests/support/SameText.h"]),
    (None, "cli/Options.cpp", ["polinom/UPolinom.h"], ["app/Unit1.h", QT_VIEW, WIN32_VIEW]),
    (None, "app/Unit1.cpp", ["polinom/UPolinom.h"], ["cli/Options.h", QT_VIEW, WIN32_VIEW]),
    # The shared view sees neither backend.
    (None, "platform/view/TextViewModel.cpp", ["polinom/platform/CodePage1251.h"],
     [QT_VIEW, WIN32_VIEW, "polinom/UPolinom.h"]),
    ("qt", "platform/qt/MemoView.cpp",
     ["polinom/platform/Memo.h", "platform/view/TextViewModel.h", "polinom/qt/QtWindowSystem.h"],
     ["polinom/UPolinom.h", "app/Unit1.h", "cli/Options.h", WIN32_VIEW, "polinom/win32/Win32WindowSystem.h"]),
    ("qt", "widgets/PolinomWidget.cpp", ["polinom/UPolinom.h", QT_VIEW, "polinom/widgets/PolinomWidget.h"],
     ["app/Unit1.h", "cli/Options.h", WIN32_VIEW, "widgets/designer/PolinomDesignerPlugin.h"]),
    ("win32", "platform/win32/TextView.cpp",
     ["polinom/platform/Memo.h", "platform/view/TextViewModel.h", "polinom/win32/Win32WindowSystem.h"],
     ["polinom/UPolinom.h", "app/Unit1.h", "cli/Options.h", QT_VIEW, "polinom/qt/QtWindowSystem.h"]),
]


# A toolkit's include folders, taken from a source of its backend.
TOOLKIT_SOURCES = {"qt": "platform/qt/MemoView.cpp"}


class TestError(Exception):
    pass


def command_for(entries, root, source):
    path = os.path.join(root, source)
    for entry in entries:
        if compile_commands.source_of(entry) == path:
            return entry["directory"], compile_commands.command_without_source(entry)
    return None, None


def toolkit_flags(command, root, build):
    """The system include folders and definitions of a toolkit: none of the project's own folders."""
    flags, words = [], iter(command[1:])
    for word in words:
        if word in ("-isystem", "-I"):
            folder = next(words)
            if not folder.startswith((root, build)):
                flags += [word, folder]
        elif word.startswith("-DQT_"):
            flags.append(word)
    return flags


def not_found(stderr, header):
    """Whether the probe failed because the header it includes, itself, is not found (GCC and clang)."""
    quoted = re.escape(header)
    return re.search(rf"probe\.cpp:1:\d+: fatal error: ('{quoted}' file not found|{quoted}: No such file)",
                     stderr) is not None


def sees(directory, command, header, scratch):
    probe = os.path.join(scratch, "probe.cpp")
    with open(probe, "w") as out:
        out.write(f'#include "{header}"\n')
    run = subprocess.run(command + ["-E", "-o", os.devnull, probe], cwd=directory, capture_output=True, text=True)
    if run.returncode == 0:
        return True
    if not_found(run.stderr, header):
        return False
    raise TestError(f"{header} failed to preprocess for another reason than not being found:\n{run.stderr.strip()}")


def main():
    entries = json.load(open(sys.argv[1]))
    root = os.path.abspath(sys.argv[2])
    include = os.path.join(root, "include")
    backends = set(sys.argv[3:])
    build = os.path.dirname(os.path.abspath(sys.argv[1]))
    failures = 0

    def fail(message):
        nonlocal failures
        failures += 1
        print(f"FAIL: {message}")

    extra = []
    for backend, source in TOOLKIT_SOURCES.items():
        if backend in backends:
            _, command = command_for(entries, root, source)
            if command is None:
                fail(f"{source} of the {backend} backend is not built here")
            else:
                extra += toolkit_flags(command, root, build)

    with tempfile.TemporaryDirectory() as scratch:
        for backend, source, seen, unseen in CASES:
            for file in [source] + seen + unseen:
                if not any(os.path.exists(os.path.join(folder, file)) for folder in (root, include)):
                    fail(f"{file} does not exist: the row is out of date")
            if backend is not None and backend not in backends:
                print(f"skip: {source} (the {backend} backend is not built here)")
                continue
            directory, command = command_for(entries, root, source)
            if command is None:
                fail(f"{source} is not built here")
                continue
            for header, expected in [(h, True) for h in seen] + [(h, False) for h in unseen]:
                if not any(os.path.exists(os.path.join(folder, header)) for folder in (root, include)):
                    continue
                try:
                    result = sees(directory, command + extra, header, scratch)
                except TestError as error:
                    fail(f"{source}: {error}")
                    continue
                if result != expected:
                    fail(f"{source} {'cannot see' if expected else 'sees'} {header}")
                else:
                    print(f"ok: {source} {'sees' if expected else 'does not see'} {header}")
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
