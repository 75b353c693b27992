#!/usr/bin/python3
"""Each layer sees its own headers and those of the layers below it, and no others: a file of the
layer that includes a header of a layer above it, or beside it, does not build.

    layers_test.py COMPILE_COMMANDS_JSON SOURCE_ROOT

Headers are looked for under the root and under include/ (those offered to other programs).
Each case compiles a one-line file, #include "HEADER", with the very command the build uses for a
source file of the layer (compile_commands.json), and expects it to build or to fail.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# (a source file of the layer, headers it must see, headers it must not see)
CASES = [
    ("system/TwoHalves.cpp", ["system/MemoryPages.h"], ["polinom/platform/SysUtils.h", "polinom/UPolinom.h"]),
    ("platform/Memo.cpp", ["polinom/platform/Forms.h", "system/TwoHalves.h"],
     ["platform/view/TextViewModel.h", "polinom/UPolinom.h", "cli/Options.h", "app/Unit1.h", "platform/qt/MemoView.h"]),
    ("component/UPolinom.cpp", ["polinom/platform/Memo.h", "polinom/UPolinom.h", "system/TwoHalves.h"],
     ["polinom/qt/QtWindowSystem.h", "cli/Options.h", "app/Unit1.h", "platform/qt/MemoView.h", "tests/support/SameText.h"]),
    ("cli/Options.cpp", ["polinom/UPolinom.h"], ["app/Unit1.h", "platform/qt/MemoView.h"]),
    ("app/Unit1.cpp", ["polinom/UPolinom.h"], ["cli/Options.h", "platform/qt/MemoView.h"]),
    ("platform/view/TextViewModel.cpp", ["polinom/platform/CodePage1251.h"],
     ["platform/qt/MemoView.h", "polinom/UPolinom.h"]),
    ("platform/qt/MemoView.cpp", ["polinom/platform/Memo.h", "polinom/qt/QtWindowSystem.h"],
     ["polinom/UPolinom.h", "app/Unit1.h", "cli/Options.h", "polinom/win32/Win32WindowSystem.h"]),
    ("widgets/PolinomWidget.cpp", ["polinom/UPolinom.h", "platform/qt/MemoView.h", "polinom/widgets/PolinomWidget.h"],
     ["app/Unit1.h", "cli/Options.h", "polinom/win32/Win32WindowSystem.h", "widgets/designer/PolinomDesignerPlugin.h"]),
    ("platform/win32/TextView.cpp", ["polinom/platform/Memo.h", "polinom/win32/Win32WindowSystem.h"],
     ["polinom/UPolinom.h", "app/Unit1.h", "polinom/qt/QtWindowSystem.h"]),
]


def command_for(entries, root, source):
    path = os.path.join(root, source)
    for entry in entries:
        if os.path.normpath(os.path.join(entry["directory"], entry["file"])) == path:
            words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
            kept, skip = [], False
            for word in words:
                if skip:
                    skip = False
                elif word in ("-o", "-c"):
                    skip = True
                elif os.path.normpath(os.path.join(entry["directory"], word)) != path:
                    kept.append(word)
            return entry["directory"], kept
    return None, None


def builds(directory, command, header, scratch):
    probe = os.path.join(scratch, "probe.cpp")
    with open(probe, "w") as out:
        out.write(f'#include "{header}"\n')
    run = subprocess.run(command + ["-fsyntax-only", probe], cwd=directory, capture_output=True)
    return run.returncode == 0


def main():
    entries = json.load(open(sys.argv[1]))
    root = os.path.abspath(sys.argv[2])
    include = os.path.join(root, "include")
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for source, seen, unseen in CASES:
            directory, command = command_for(entries, root, source)
            if command is None:
                print(f"SKIP: {source} is not built here")
                continue
            for header, expected in [(h, True) for h in seen] + [(h, False) for h in unseen]:
                if not any(os.path.exists(os.path.join(folder, header)) for folder in (root, include)):
                    print(f"FAIL: no header {header} in the tree")
                    failures += 1
                    continue
                if builds(directory, command, header, scratch) != expected:
                    failures += 1
                    print(f"FAIL: {source} {'cannot see' if expected else 'sees'} {header}")
                else:
                    print(f"ok: {source} {'sees' if expected else 'does not see'} {header}")
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
