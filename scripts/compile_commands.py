"""The entries of a compile database (compile_commands.json) as the commands that compile them,
less what names their one source and object: for another file to be compiled as that source is."""
import os
import shlex


def source_of(entry):
    """The entry's source file, as an absolute path."""
    return os.path.normpath(os.path.join(entry["directory"], entry["file"]))


def command_without_source(entry):
    """The entry's command without its source file, `-c` and `-o OBJECT`."""
    source = source_of(entry)
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, skip_next = [], False
    for word in words:
        if skip_next:
            skip_next = False
        elif word == "-o":
            skip_next = True
        elif word != "-c" and os.path.normpath(os.path.join(entry["directory"], word)) != source:
            kept.append(word)
    return kept
