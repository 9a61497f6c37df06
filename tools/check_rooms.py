#!/usr/bin/env python3
"""Fails when a room includes a room that comes after it. Usage: check_rooms.py SRC_DIR"""
import pathlib
import re
import sys

ROOMS = ["engine", "platform", "core", "data", "board", "ui", "services", "progress", "play", "meta", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.M)


def main(source):
    faults = []
    for path in sorted(pathlib.Path(source).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        room = path.relative_to(source).parts[0]
        if room not in ROOMS:
            faults.append(f"{path}: {room}/ is not a room")
            continue
        for line_number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match[1] in ROOMS and ROOMS.index(match[1]) > ROOMS.index(room):
                faults.append(f"{path}:{line_number}: {room}/ may not include {match[1]}/")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
