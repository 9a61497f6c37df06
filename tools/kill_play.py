#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of play and checks that each next start goes on
from what was on the disk at the kill: the board and tray of that moment or of the move before, and the
coins, stars and purchases untouched.

Starts Xvfb and the built game on one writable folder, closes the first tutorial, and then, round after
round, taps a few free pairs of the saved board with real mouse events and kills the game at a random
moment: between taps, amid a pair's flight, or while it writes. After every kill it reads the disk and
checks it against what the disk held just before: the same board and tray, or one pair more in the tray.
The next start must go on from exactly that: the first board it writes is that one less the pair tapped.
A level nearly cleared is swapped for the next of the first ten through a fresh saved board between rounds.

Usage: tools/kill_play.py [KILLS] [BUILD_DIR]
  tools/kill_play.py 200      the long run (a short run of a few kills is a ctest test, KillPlay)
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import window_play as wp  # noqa: E402

BOOT_SECONDS = 120
SETTLE_SECONDS = 3
# The latest a kill comes after the last tap: past a pair's flight and its write.
KILL_WINDOW_SECONDS = 1.6
FEW_TILES = 6
# The first levels open on their board with no booster lesson over it: the run deals them in turn.
PLAIN_LEVELS = 10


class Failure(Exception):
    pass


def key(tile):
    return tile["x"], tile["y"], tile["layer"], tile["imgIndex"]


def read_json(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return None


class Disk:
    """What the game keeps in the writable folder, in the terms a player sees."""

    def __init__(self, data):
        self.folder = data / "Korvane" / "Lumora"

    def state(self):
        save = read_json(self.folder / "save")
        settings = read_json(self.folder / "settings.json") or {}
        ledger = read_json(self.folder / "store-ledger.json") or {}
        if not save:
            return None
        wallet = settings.get("wallet_inventory")
        records = {k: v for k, v in settings.items() if "earnedStar" in str(v)}
        return {
            "level": (save["lastPackage"], save["lastLevel"], save["isDaily"]),
            "board": sorted(key(t) for t in save["tiles"]),
            "tray": sorted(key(t) for t in save["undo_steps"]),
            "wallet": wallet,
            "stars": records,
            "owned": sorted(ledger.get("owned", [])),
        }

    def tiles(self):
        save = read_json(self.folder / "save")
        return save["tiles"] if save else None

    def next_level(self, level):
        package, number, daily = level
        save = {"tiles": [], "undo_steps": [], "lastLevel": (number + 1) % PLAIN_LEVELS, "lastPackage": package,
                "isDaily": daily,
                "timeAmount": 0, "isTimeGame": 0, "tileMatcheds": 0}
        (self.folder / "save").write_text(json.dumps(save))


def one_move(before, after):
    """Whether `after` is `before` with one pair moved from the board to the tray."""
    gone = [t for t in before["board"] if t not in after["board"]]
    return (len(after["board"]) == len(before["board"]) - 2 and len(gone) == 2
            and sorted(before["tray"] + gone) == after["tray"])


def same_holdings(a, b):
    return all(a[k] == b[k] for k in ("wallet", "stars", "owned"))


class Game:
    def __init__(self, build, env, log):
        self.build, self.env, self.log = build, env, log
        self.process = None

    def start(self):
        """The game's window. Under a heavy load the window search of a booted game now and then finds
        nothing: that start is killed (the disk is as it was) and the game started once more."""
        try:
            return self.start_once()
        except wp.Failure:
            self.kill()
            return self.start_once()

    def start_once(self):
        with open(self.log, "a") as out:
            self.process = subprocess.Popen([str(self.build / "lumora")], env=self.env, stdout=out,
                                            stderr=subprocess.STDOUT)

        def window():
            if self.process.poll() is not None:
                raise Failure(f"the game ended at its start with status {self.process.returncode}")
            try:
                return subprocess.run(["xdotool", "search", "--name", "Lumora"], env=self.env, capture_output=True,
                                      text=True, timeout=10).stdout.split()
            except subprocess.TimeoutExpired:
                return None

        return wp.wait_for(window, BOOT_SECONDS, "the game's window")[0]

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(10)
        if self.process and self.process.returncode not in (-signal.SIGKILL, None):
            raise Failure(f"the game ended on its own with status {self.process.returncode}")
        self.process = None


def play(kills, build, seed):
    rng = random.Random(seed)
    scratch = Path(tempfile.mkdtemp(prefix="lumora-kill-"))
    # Xvfb picks a free display itself and writes its number, so that runs side by side never share one.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = f":{numbers.readline().strip()}"
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(scratch / "data"), SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    disk = Disk(scratch / "data")
    game = Game(build, env, scratch / "game.log")
    checked = moved = 0
    try:
        wp.wait_for(lambda: subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0,
                    10, "the virtual display")
        expected = None  # what the disk held after the last kill
        for round_ in range(kills):
            print(f"kill play: round {round_}", file=sys.stderr, flush=True)
            window = game.start()
            wp.wait_for(disk.state, BOOT_SECONDS, "the saved board")
            time.sleep(SETTLE_SECONDS)
            screen = wp.Screen(display, window, scratch)
            button = wp.green_button(screen.capture("start"), top=0.6)
            if button:  # the tutorial, until its closing has been saved
                screen.click(*button)
                time.sleep(1)
            start = disk.state()
            if expected and (start["board"], start["tray"], start["level"]) != (
                    expected["board"], expected["tray"], expected["level"]):
                raise Failure(f"round {round_}: the start rewrote the board it read")
            taps = rng.randint(1, 3)
            tapped = []
            for tap in range(taps):
                # The board is fitted again after each match: measure it where it stands now.
                tiles = disk.tiles()
                pairs = wp.free_pairs(tiles)
                if not pairs:
                    break
                box = wp.board_box(wp.steady_board(screen))
                pair = rng.choice(pairs)
                for tile in pair:
                    screen.click(*wp.centre_on_screen(tile, tiles, box))
                    time.sleep(rng.uniform(0.05, 0.3))
                tapped.append(sorted(key(t) for t in pair))
                if tap + 1 < taps:
                    wp.wait_for(lambda: disk.tiles() != tiles, 5, "the tapped pair's write")
            time.sleep(rng.uniform(0, KILL_WINDOW_SECONDS))
            before = disk.state()
            game.kill()
            after = disk.state()
            if after is None:
                raise Failure(f"round {round_}: no saved board reads after the kill")
            if after != before and not one_move(before, after):
                raise Failure(f"round {round_}: the disk lost or mixed a move at the kill "
                              f"({len(before['board'])} tiles before, {len(after['board'])} after)")
            if not same_holdings(start, after):
                raise Failure(f"round {round_}: coins, stars or purchases changed: {start} then {after}")
            if expected and after["board"] != expected["board"]:
                # The start went on from what it read: what left the board since are pairs it was tapped.
                gone = sorted(t for t in expected["board"] if t not in after["board"])
                pairs = [t for pair in tapped for t in pair]
                if not set(after["board"]) <= set(expected["board"]) or not set(gone) <= set(pairs) \
                        or after["tray"] != sorted(expected["tray"] + gone):
                    raise Failure(f"round {round_}: the board after the start is not the one read less its taps")
                checked += 1
            moved += after != before
            expected = after
            if len(after["board"]) <= FEW_TILES:
                disk.next_level(after["level"])
                expected = None
        errors = [line for line in (scratch / "game.log").read_text().splitlines() if line.startswith("[error]")]
        if errors:
            raise Failure("the game logged errors:\n" + "\n".join(errors[:20]))
        print(f"kill play: {kills} kills; every start went on from the disk, {checked} of them seen through "
              f"a later write; {moved} times a write landed in the last moment before the kill")
    finally:
        try:
            game.kill()
        except Failure:
            pass
        xvfb.terminate()
        xvfb.wait(10)
        if sys.exc_info()[0] is not None and (scratch / "game.log").exists():
            print((scratch / "game.log").read_text()[-4000:])
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    build = Path(sys.argv[2] if len(sys.argv) > 2 else "build/release").resolve()
    try:
        play(kills, build, seed=int(os.environ.get("LUMORA_KILL_SEED", "1")))
    except (Failure, wp.Failure) as failure:
        print(f"kill play: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
