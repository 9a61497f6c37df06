#!/usr/bin/env python3
"""Turns the text sources under content/ into the files that the game loads.

Usage: build.py OUTPUT [STEP ...]     (every step when none is named)

The CMake build runs this every time; work whose inputs have not changed is skipped.
"""
import importlib
import pathlib
import sys

sys.dont_write_bytecode = True

from builder import Builder, ContentError  # noqa: E402

# Each step is a module beside this file with a function build(builder).
STEPS = ["files", "art", "sound", "levels", "themes"]


def main(arguments):
    if not arguments or any(step not in STEPS for step in arguments[1:]):
        sys.exit(f"{__doc__}\nSteps: {', '.join(STEPS)}")
    source = pathlib.Path(__file__).resolve().parents[2] / "content"
    with Builder(source, pathlib.Path(arguments[0]).resolve()) as builder:
        try:
            for step in arguments[1:] or STEPS:
                importlib.import_module(step).build(builder)
        except ContentError as error:
            sys.exit(f"error: {error}")


if __name__ == "__main__":
    main(sys.argv[1:])
