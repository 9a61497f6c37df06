#!/usr/bin/env python3
"""Measures the real game's process in a virtual display of 540 x 960, as a player would run it.

Starts Xvfb, then the bare SDL window (lumora-bare-window) to learn what a window alone costs, then the
game on a fresh writable folder. It closes the first tutorial, matches one pair so that the level's clock
runs, leaves the board alone, and prints:
  rss_over_bare_mb        the game's resident memory over the bare window's            (reach: at most 80)
  after_match_cpu_percent the share of one core in the seconds after the match, while the combo dial
                          drains on screen (an animation, shown at the full frame rate)
  idle_cpu_percent        the share of one core once the dial has run down, while the player thinks
                          with nothing but the clock and the star bar moving         (reach: at most 3)
with the figures they come from.

Usage: tools/measure_process.py [BUILD_DIR] [IDLE_SECONDS]
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import window_play  # noqa: E402  (the window play's screen reading and tapping)

WIDTH, HEIGHT = 540, 960
BARE_SECONDS = 3
SETTLE_SECONDS = 5
# The dial of a first match drains for about 12 s after it; the idle spell starts once it has.
DIAL_SECONDS = 15
IDLE_SECONDS = 20
TICKS = os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise window_play.Failure(f"process {pid} has no resident size")


def cpu_seconds(pid):
    # Fields after the command name, which may hold spaces: utime and stime are the 12th and 13th.
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def share_of_core(pid, seconds):
    cpu_before, wall_before = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - cpu_before) / (time.monotonic() - wall_before)


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def window_of(name, env):
    return window_play.wait_for(lambda: subprocess.run(["xdotool", "search", "--name", name], env=env,
                                                       capture_output=True, text=True).stdout.split(),
                                window_play.BOOT_SECONDS, f"the window {name}")[0]


def measure_bare(build, env):
    bare = subprocess.Popen([str(build / "lumora-bare-window")], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window_of("Bare window", env)
        time.sleep(BARE_SECONDS)
        if bare.poll() is not None:
            raise window_play.Failure("the bare window ended on its own")
        return resident_mb(bare.pid)
    finally:
        stop(bare)


def start_clock(screen, folder):
    """Closes the tutorial and taps one free pair, as the window play does: the first tap starts the clock."""
    button = window_play.green_button(screen.capture("tutorial"))
    if not button:
        raise window_play.Failure("the tutorial's button is not on the screen")
    screen.click(*button)
    pixels = window_play.steady_board(screen)
    tiles = window_play.saved_tiles(folder)
    pairs = window_play.free_pairs(tiles)
    if not pairs:
        raise window_play.Failure("the saved board has no free pair")
    box = window_play.board_box(pixels)
    for tile in pairs[0]:
        screen.click(*window_play.centre_on_screen(tile, tiles, box))
        time.sleep(0.4)
    window_play.wait_for(lambda: len(window_play.saved_tiles(folder) or tiles) < len(tiles),
                         window_play.MATCH_SECONDS, "the first match")


def measure(build, idle_seconds):
    scratch = Path(tempfile.mkdtemp(prefix="lumora-measure-"))
    shots = scratch / "shots"
    shots.mkdir()
    display = f":{random.randint(120, 220)}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(scratch / "data"), SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        window_play.wait_for(lambda: subprocess.run(["xdpyinfo", "-display", display],
                                                    capture_output=True).returncode == 0, 10, "the virtual display")
        bare_mb = measure_bare(build, env)

        with open(scratch / "game.log", "w") as log:
            game = subprocess.Popen([str(build / "lumora")], env=env, stdout=log, stderr=subprocess.STDOUT)
        window = window_of("Lumora", env)
        window_play.wait_for(lambda: window_play.saved_tiles(scratch / "data"), window_play.BOOT_SECONDS,
                             "the saved board")
        time.sleep(window_play.SETTLE_SECONDS)
        screen = window_play.Screen(display, window, shots)
        if (screen.width, screen.height) != (WIDTH, HEIGHT):
            raise window_play.Failure(f"the game's window is {screen.width}x{screen.height}, not {WIDTH}x{HEIGHT}")
        start_clock(screen, scratch / "data")
        time.sleep(SETTLE_SECONDS)

        after_match = share_of_core(game.pid, DIAL_SECONDS)
        idle = share_of_core(game.pid, idle_seconds)
        if game.poll() is not None:
            raise window_play.Failure("the game ended while it was measured")
        game_mb = resident_mb(game.pid)
        print(f"bare_window_rss_mb {bare_mb:.1f}")
        print(f"game_rss_mb {game_mb:.1f}")
        print(f"rss_over_bare_mb {game_mb - bare_mb:.1f}")
        print(f"after_match_cpu_percent {after_match:.2f}")
        print(f"idle_cpu_percent {idle:.2f}")
    finally:
        stop(game)
        stop(xvfb)
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build/release").resolve()
    idle_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else IDLE_SECONDS
    try:
        measure(build, idle_seconds)
    except window_play.Failure as failure:
        print(f"measure process: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
