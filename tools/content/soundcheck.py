#!/usr/bin/env python3
"""Measures the built clips, as a player's device decodes them, against what the game asks of its sounds.

Usage: soundcheck.py OUTPUT [--spectrograms FOLDER]

For every clip of Config/SoundSettings.json: its length, its peak, the silence before its first sound, and
whether it clips. For the music, also the seam where the end runs into the start again: the jump there against
the largest step between neighbouring samples around it, and the loudness on both sides. Ends with status 1
when a clip is missing or misses a target.
"""
import array
import json
import math
import pathlib
import statistics
import subprocess
import sys

sys.dont_write_bytecode = True

import sound  # noqa: E402

LEAD_LIMIT_MS = 10.0
PEAK_RANGE_DB = (-4.0, -2.0)
# A clip's first sound is its first sample this loud.
ONSET_DBFS = -40.0
MUSIC_MIN_SECONDS = 90.0
# Around the seam: the stretch that gives the usual step between samples, and the windows whose loudness is compared.
SEAM_NEIGHBOURHOOD = 2048
SEAM_WINDOW_SECONDS = 0.05
SEAM_LEVEL_LIMIT_DB = 6.0
SPECTROGRAM_LEAD = "0.02"


def decode(path):
    """The clip's samples, interleaved, and its channel count, as the Vorbis decoder gives them."""
    channels = int(subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True, check=True).stdout)
    data = subprocess.run(["sox", str(path), "-t", "f32", "-"], capture_output=True, check=True).stdout
    samples = array.array("f")
    samples.frombytes(data)
    return samples, channels


def dbfs(level):
    return 20 * math.log10(level) if level > 0 else -math.inf


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def measure(samples, channels):
    frames = len(samples) // channels
    peak = max(map(abs, samples), default=0.0)
    onset = next((i // channels for i, v in enumerate(samples) if abs(v) >= 10 ** (ONSET_DBFS / 20)), frames)
    return {
        "seconds": frames / sound.RATE,
        "peak": dbfs(peak),
        "lead": onset / sound.RATE * 1000,
        "clips": sum(1 for v in samples if abs(v) >= 1.0),
    }


def seam(samples, channels, bar_frames):
    """How the end of a loop meets its start, per channel: the jump there against the largest step between
    neighbouring samples around it, and the loudness just before and after it against the median loudness just
    before and after the other bar lines (a gap or a missing reverb tail shows as a drop)."""
    frames = len(samples) // channels
    window = round(SEAM_WINDOW_SECONDS * sound.RATE)
    bar_lines = range(bar_frames, frames - window, bar_frames)
    result = []
    for channel in range(channels):
        line = samples[channel::channels]
        jump = abs(line[0] - line[frames - 1])
        around = list(line[frames - SEAM_NEIGHBOURHOOD:]) + list(line[:SEAM_NEIGHBOURHOOD])
        steps = [abs(b - a) for a, b in zip(around, around[1:])]
        steps.pop(SEAM_NEIGHBOURHOOD - 1)
        before = statistics.median(dbfs(rms(line[b - window:b])) for b in bar_lines)
        after = statistics.median(dbfs(rms(line[b:b + window])) for b in bar_lines)
        result.append({
            "jump": jump,
            "largest_step": max(steps),
            "end_db": dbfs(rms(line[frames - window:])) - before,
            "start_db": dbfs(rms(line[:window])) - after,
            "last": line[frames - 1],
            "first": line[0],
        })
    return result


def spectrogram(path, folder):
    folder.mkdir(parents=True, exist_ok=True)
    target = folder / f"{path.stem}.png"
    # A little silence ahead, so that the first sound shows whole rather than cut by the analysis window.
    subprocess.run(["sox", str(path), "-n", "remix", "-", "pad", SPECTROGRAM_LEAD, "0", "spectrogram",
                    "-t", f"{path.stem} (from {SPECTROGRAM_LEAD} s ahead of its start)", "-x", "800", "-y", "400",
                    "-z", "90", "-o", str(target)], check=True)
    return target


def main(arguments):
    if not arguments or arguments[1:2] not in ([], ["--spectrograms"]) or len(arguments) == 2:
        sys.exit(__doc__)
    output = pathlib.Path(arguments[0])
    pictures = pathlib.Path(arguments[2]) if len(arguments) > 2 else None
    clips = json.loads((output / sound.SETTINGS).read_text())["audioClips"]
    music = sound.looped(pathlib.Path(__file__).resolve().parents[2] / "content" / "sound")
    faults = []
    print(f"{'clip':<14}{'seconds':>9}{'peak dBFS':>11}{'lead ms':>9}{'clipped':>9}  verdict")
    for clip in clips:
        name, path = clip["name"], output / clip["file"]
        if not path.exists():
            faults.append(f"{name}: {clip['file']} is missing")
            print(f"{name:<14}{'missing':>9}")
            continue
        samples, channels = decode(path)
        figures = measure(samples, channels)
        wrong = []
        if figures["clips"]:
            wrong.append("clips")
        if not PEAK_RANGE_DB[0] <= figures["peak"] <= PEAK_RANGE_DB[1]:
            wrong.append("peak")
        if name not in music and figures["lead"] > LEAD_LIMIT_MS:
            wrong.append("late start")
        if name in music and figures["seconds"] < MUSIC_MIN_SECONDS:
            wrong.append("short")
        faults += [f"{name}: {fault}" for fault in wrong]
        print(f"{name:<14}{figures['seconds']:>9.3f}{figures['peak']:>11.2f}{figures['lead']:>9.1f}"
              f"{figures['clips']:>9}  {', '.join(wrong) or 'ok'}")
        if pictures:
            spectrogram(path, pictures)
        if name in music:
            bar_frames = round(music[name].bar_seconds() * sound.RATE)
            for channel, side in enumerate(seam(samples, channels, bar_frames)):
                smooth = side["jump"] <= side["largest_step"]
                level = max(abs(side["end_db"]), abs(side["start_db"])) <= SEAM_LEVEL_LIMIT_DB
                print(f"  seam, channel {channel}: last {side['last']:+.5f}, first {side['first']:+.5f}, jump "
                      f"{side['jump']:.5f} (largest step nearby {side['largest_step']:.5f}); loudness against the "
                      f"other bar lines {side['end_db']:+.1f} dB before, {side['start_db']:+.1f} dB after  "
                      f"{'ok' if smooth and level else 'SEAM'}")
                if not (smooth and level):
                    faults.append(f"{name}: the loop seam of channel {channel} is heard")
    for fault in faults:
        print(f"fault: {fault}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
