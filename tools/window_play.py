#!/usr/bin/env python3
"""Plays the real game in a virtual display with real mouse events, as a new player would.

Starts Xvfb and the built game on a fresh writable folder, closes the first tutorial by its green button,
reads the saved board the game writes from its first frame, finds a free pair, finds the board on the
screen, taps the two tiles and checks that the saved board has lost exactly that pair. It fails on any
error line in the game's log.

Usage: tools/window_play.py [BUILD_DIR] [SHOTS_DIR]
"""

import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BOOT_SECONDS = 60
SETTLE_SECONDS = 4
MATCH_SECONDS = 10
# Faces 35-38 are the seasons and 39-42 the flowers: any two of one family match.
SEASONS, FLOWERS = range(35, 39), range(39, 43)
# The board lies between the head-up display and the bar or banner.
BOARD_TOP, BOARD_BOTTOM = 0.11, 0.86
# Each layer up moves a tile this many grid units along x and y.
LAYER_SHIFT_X, LAYER_SHIFT_Y = -0.17 / 0.67, 0.17 / 1.04
# Cream pixels a row or column of the board needs to count as part of it.
MIN_CREAM_RUN = 24


class Failure(Exception):
    pass


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise Failure(f"timed out waiting for {what}")


class Screen:
    def __init__(self, display, window, shots):
        self.env = dict(os.environ, DISPLAY=display)
        self.window = window
        self.shots = shots
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", window,
                                                         env=self.env).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        self.count = 0

    def capture(self, name):
        """The window's pixels as rows of (r, g, b), and the picture kept in the shots folder."""
        self.count += 1
        path = self.shots / f"{self.count:02}-{name}.png"
        subprocess.run(["import", "-window", self.window, str(path)], env=self.env, check=True)
        raw = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], check=True,
                             capture_output=True).stdout
        width, height = self.width, self.height
        if len(raw) != width * height * 3:
            raise Failure(f"the capture of {name} is not {width}x{height}")
        return [[raw[(row * width + col) * 3:(row * width + col) * 3 + 3] for col in range(0, width)]
                for row in range(0, height)]

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(int(x)), str(int(y)),
                        "click", "1"], env=self.env, check=True)


def green_button(pixels, top=0.5):
    """The centre of the bright green button in the lower part of the window, or none."""
    xs, ys = [], []
    for row in range(int(len(pixels) * top), len(pixels), 2):
        for col in range(0, len(pixels[row]), 2):
            r, g, b = pixels[row][col]
            if g > 170 and r < 150 and b < 100:
                xs.append(col)
                ys.append(row)
    if len(xs) < 200:
        return None
    return sum(xs) / len(xs), sum(ys) / len(ys)


def board_box(pixels):
    """The box of the cream tile faces between the head-up display and the bottom bar: the rows and
    columns that hold a good run of them, so that a stray petal or a panel's edge is left out."""
    height, width = len(pixels), len(pixels[0])
    rows, cols = [0] * height, [0] * width
    for row in range(int(height * BOARD_TOP), int(height * BOARD_BOTTOM)):
        for col, (r, g, b) in enumerate(pixels[row]):
            if r > 200 and r >= g and b > 150 and 10 <= r - b < 60:
                rows[row] += 1
                cols[col] += 1
    needed = MIN_CREAM_RUN
    lit_rows = [i for i, n in enumerate(rows) if n >= needed]
    lit_cols = [i for i, n in enumerate(cols) if n >= needed]
    if not lit_rows or not lit_cols:
        raise Failure("no tile is on the screen")
    return lit_cols[0], lit_rows[0], lit_cols[-1], lit_rows[-1]


def steady_board(screen):
    """The window once the board has stopped moving: two captures in a row with the same box of faces,
    so that a board still zooming after the tutorial is not measured."""
    pixels = screen.capture("board")
    for _ in range(10):
        time.sleep(0.5)
        again = screen.capture("board")
        try:
            if board_box(again) == board_box(pixels):
                return again
        except Failure:
            pass
        pixels = again
    return pixels


def saved_tiles(folder):
    path = folder / "Korvane" / "Lumora" / "save"
    if not path.exists():
        return None
    try:
        return json.loads(path.read_text())["tiles"]
    except (ValueError, KeyError):
        return None


def covers(a, b):
    return abs(a["x"] - b["x"]) < 2 and abs(a["y"] - b["y"]) < 2


def free(tile, tiles):
    if any(other["layer"] == tile["layer"] + 1 and covers(other, tile) for other in tiles):
        return False
    same = [o for o in tiles if o["layer"] == tile["layer"] and abs(o["y"] - tile["y"]) < 2]
    left = any(o["x"] == tile["x"] - 2 for o in same)
    right = any(o["x"] == tile["x"] + 2 for o in same)
    return not (left and right)


def alike(a, b):
    fa, fb = a["imgIndex"], b["imgIndex"]
    return fa == fb or (fa in SEASONS and fb in SEASONS) or (fa in FLOWERS and fb in FLOWERS)


def free_pairs(tiles):
    open_tiles = [t for t in tiles if free(t, tiles)]
    return [(a, b) for i, a in enumerate(open_tiles) for b in open_tiles[i + 1:] if alike(a, b)]


def centre_on_screen(tile, tiles, box):
    """Where a tile's face is: the grid laid over the box the faces fill on the screen."""
    left, top, right, bottom = box
    min_x, max_x = min(t["x"] for t in tiles), max(t["x"] for t in tiles)
    min_y, max_y = min(t["y"] for t in tiles), max(t["y"] for t in tiles)
    unit_x = (right - left) / (max_x - min_x + 2)
    unit_y = (bottom - top) / (max_y - min_y + 2)
    gx = tile["x"] - min_x + 1 + tile["layer"] * LAYER_SHIFT_X
    gy = max_y - tile["y"] + 1 - tile["layer"] * LAYER_SHIFT_Y
    return left + gx * unit_x, top + gy * unit_y


def play(build, shots):
    scratch = Path(tempfile.mkdtemp(prefix="lumora-window-"))
    display = f":{random.randint(120, 220)}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    log = scratch / "game.log"
    try:
        env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(scratch / "data"), SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        wait_for(lambda: subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0,
                 10, "the virtual display")
        with open(log, "w") as out:
            game = subprocess.Popen([str(build / "lumora")], env=env, stdout=out, stderr=subprocess.STDOUT)
        window = wait_for(lambda: subprocess.run(["xdotool", "search", "--name", "Lumora"], env=env,
                                                 capture_output=True, text=True).stdout.split(),
                          BOOT_SECONDS, "the game's window")[0]
        tiles = wait_for(lambda: saved_tiles(scratch / "data"), BOOT_SECONDS, "the saved board")
        time.sleep(SETTLE_SECONDS)
        screen = Screen(display, window, shots)

        button = green_button(screen.capture("tutorial"))
        if not button:
            raise Failure("the tutorial's button is not on the screen")
        screen.click(*button)
        pixels = steady_board(screen)
        if green_button(pixels, top=0.6):
            raise Failure("the tutorial is still open")

        tiles = saved_tiles(scratch / "data")
        pairs = free_pairs(tiles)
        if not pairs:
            raise Failure("the saved board has no free pair")
        first, second = pairs[0]
        box = board_box(pixels)
        for tile in (first, second):
            screen.click(*centre_on_screen(tile, tiles, box))
            time.sleep(0.4)
        # On a busy machine the pair's flight and the write after it take a while.
        try:
            wait_for(lambda: len(saved_tiles(scratch / "data") or tiles) < len(tiles), MATCH_SECONDS, "the match")
        except Failure:
            pass
        screen.capture("matched")
        after = saved_tiles(scratch / "data")
        key = [(t["x"], t["y"], t["layer"]) for t in after]
        if len(after) != len(tiles) - 2 or (first["x"], first["y"], first["layer"]) in key \
                or (second["x"], second["y"], second["layer"]) in key:
            raise Failure(f"the pair at {first['x']},{first['y']} and {second['x']},{second['y']} was not matched "
                          f"({len(tiles)} tiles before, {len(after)} after)")
        errors = [line for line in log.read_text().splitlines() if line.startswith("[error]")]
        if errors:
            raise Failure("the game logged errors:\n" + "\n".join(errors))
        print(f"window play: closed the tutorial and matched a pair ({len(tiles)} tiles, then {len(after)})")
    finally:
        if game:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        if game and game.returncode not in (0, None):
            print(log.read_text())
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build/release").resolve()
    shots = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(tempfile.mkdtemp(prefix="lumora-shots-"))
    shots.mkdir(parents=True, exist_ok=True)
    try:
        play(build, shots)
    except Failure as failure:
        print(f"window play: {failure} (pictures in {shots})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
