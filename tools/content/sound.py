"""Renders the sources under content/sound/ into the Ogg Vorbis clips that the game plays.

Every file directly in content/sound/ is one clip, named after the file, and becomes Sounds/NAME.ogg:
  NAME.abc   a tune in ABC notation, played by FluidSynth with the General MIDI sound font
  NAME.sox   a recipe of layers made by SoX and mixed
Folders whose names begin with "_" hold pieces that recipes share; they are not clips themselves.

A recipe has one layer a line: the second at which the layer starts, then what makes it, either SoX effects that
make a sound from nothing ("0.02 synth 0.1 sine 880 fade l 0 0.1 0.1") or "tune FILE.abc" and effects applied to
that tune, which is played in mono and raised to full scale first, as a synth layer is. A line "mix EFFECTS"
passes the whole mix through SoX effects. "#" begins a comment. Layers are mono.

A tune may hold lines "%%sound KEY VALUE ..." (comments to abc2midi):
  %%sound loop BARS          music: the clip lasts exactly BARS bars and what still sounds after them (the
                             reverb and ringing notes) is folded into its start, so that it loops seamlessly
  %%sound reverb ROOM LEVEL  FluidSynth's reverb, both from 0 to 1 (default 0.5 and 0.5)

An effect is trimmed to start at its first sound and to end where it has died away, and every clip is scaled so
that its loudest sample stands at PEAK_DB. Music keeps its length to the sample and is never trimmed.
"""
import array
import json
import pathlib
import re
import shlex
import zlib

from builder import ContentError, run

SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
SETTINGS = "Config/SoundSettings.json"
RATE = 44100
PEAK_DB = -3.0
# An effect starts at its first sample this far below its peak, and ends after the last one above TAIL_DB.
ONSET_DB = -50.0
TAIL_DB = -60.0
# Short ramps at the cuts, so that neither end of an effect clicks.
FADE_IN_SECONDS = 0.0007
FADE_OUT_SECONDS = 0.03
# FluidSynth's output gain: low enough that a full chord with reverb stays well inside full scale.
SYNTH_GAIN = 0.4
DEFAULT_REVERB = (0.5, 0.5)
VORBIS_QUALITY = 6
SAMPLE = ["-t", "f32", "-r", RATE]
# SoX seeds its noise and dither the same way every time, so that a build repeats exactly.
SOX = ["sox", "-R"]


def decibels(level):
    return 10 ** (level / 20)


class Sound:
    """Samples as floats, interleaved by channel."""

    def __init__(self, samples, channels):
        self.samples = samples
        self.channels = channels

    @staticmethod
    def read(data, channels):
        samples = array.array("f")
        samples.frombytes(data)
        return Sound(samples, channels)

    @staticmethod
    def load(path, channels):
        return Sound.read(run(*SOX, path, *SAMPLE, "-c", channels, "-"), channels)

    def frames(self):
        return len(self.samples) // self.channels

    def peak(self):
        return max(map(abs, self.samples), default=0.0)

    def frame_level(self, frame):
        start = frame * self.channels
        return max(abs(value) for value in self.samples[start:start + self.channels])

    def raw(self):
        return self.samples.tobytes()

    def through(self, effects):
        """The sound passed through SoX effects."""
        if not effects:
            return self
        shape = [*SAMPLE, "-c", self.channels]
        return Sound.read(run(*SOX, *shape, "-", *shape, "-", *effects, stdin=self.raw()), self.channels)

    def scaled(self, factor):
        return Sound(array.array("f", (value * factor for value in self.samples)), self.channels)

    def mono(self):
        if self.channels == 1:
            return self
        return Sound(array.array("f", (sum(self.samples[i:i + self.channels]) / self.channels
                                       for i in range(0, len(self.samples), self.channels))), 1)


def mix(layers):
    """Mono layers given as (start second, sound), summed."""
    length = max((round(start * RATE) + sound.frames() for start, sound in layers), default=0)
    total = array.array("f", bytes(4 * length))
    for start, sound in layers:
        offset = round(start * RATE)
        for index, value in enumerate(sound.samples):
            total[offset + index] += value
    return Sound(total, 1)


def trim(sound, origin):
    """Cuts the silence before the first sound and after the tail, and fades both ends."""
    peak = sound.peak()
    if peak <= 0:
        raise ContentError(f"{origin}: the sound is silent")
    frames = sound.frames()
    first = next(f for f in range(frames) if sound.frame_level(f) >= peak * decibels(ONSET_DB))
    last = next(f for f in reversed(range(frames)) if sound.frame_level(f) >= peak * decibels(TAIL_DB))
    channels = sound.channels
    samples = sound.samples[first * channels:(last + 1) * channels]
    length = last + 1 - first
    fade_in, fade_out = round(FADE_IN_SECONDS * RATE), max(1, min(round(FADE_OUT_SECONDS * RATE), length // 2))
    for frame in range(length):
        gain = min(1.0, frame / fade_in, (length - frame) / fade_out)
        if gain < 1.0:
            for channel in range(channels):
                samples[frame * channels + channel] *= gain
    return Sound(samples, channels)


def scale(sound, origin, level_db=PEAK_DB):
    """The sound with its loudest sample at `level_db`."""
    peak = sound.peak()
    if peak <= 0:
        raise ContentError(f"{origin}: the sound is silent")
    return sound.scaled(decibels(level_db) / peak)


class Tune:
    """An ABC source and the settings that it carries for this builder."""

    def __init__(self, path):
        self.path = path
        self.text = path.read_text()
        self.settings = {}
        for line in self.text.splitlines():
            if line.startswith("%%sound "):
                key, *values = line.split()[1:]
                self.settings[key] = values
        try:
            self.reverb = [float(value) for value in self.settings.get("reverb", DEFAULT_REVERB)]
            self.loop_bars = int(self.settings["loop"][0]) if "loop" in self.settings else None
        except (ValueError, IndexError):
            raise ContentError(f"{path}: %%sound loop takes a whole number of bars, reverb two numbers") from None
        if len(self.reverb) != 2 or not all(0 <= value <= 1 for value in self.reverb):
            raise ContentError(f"{path}: %%sound reverb takes a room size and a level, each from 0 to 1")
        if self.loop_bars is not None and self.loop_bars < 1:
            raise ContentError(f"{path}: %%sound loop takes one bar or more")

    def field(self, name):
        found = re.search(rf"^{name}:\s*(\S+)", self.text, re.MULTILINE)
        if not found:
            raise ContentError(f"{self.path}: the tune has no {name}: field")
        return found.group(1)

    def bar_seconds(self):
        """The length of one bar, from the meter and the tempo (Q:1/4=80)."""
        meter = self.field("M")
        found = re.fullmatch(r"(\d+)/(\d+)=(\d+)", self.field("Q"))
        if not re.fullmatch(r"\d+/\d+", meter) or not found:
            raise ContentError(f"{self.path}: a loop needs M: as a fraction and Q: as 1/4=BEATS")
        numerator, denominator = map(int, meter.split("/"))
        beat, per_minute = int(found.group(1)) / int(found.group(2)), int(found.group(3))
        return numerator / denominator / beat * 60 / per_minute

    def render(self, cache):
        """The tune in stereo, as FluidSynth plays it, from the first moment of its first bar."""
        if not SOUND_FONT.is_file():
            raise ContentError(f"the sound font {SOUND_FONT} is not installed (Debian package timgm6mb-soundfont)")
        midi, wave = cache / f"{self.path.stem}.mid", cache / f"{self.path.stem}.wav"
        run("abc2midi", self.path, "-o", midi)
        if not midi.exists():
            raise ContentError("abc2midi wrote no MIDI file")
        room, level = self.reverb
        run("fluidsynth", "-ni", "-q", "-g", SYNTH_GAIN, "-r", RATE, "-T", "wav", "-O", "float",
            "-o", f"synth.reverb.room-size={room}", "-o", f"synth.reverb.level={level}",
            "-F", wave, SOUND_FONT, midi)
        return Sound.load(wave, 2)


def fold(sound, frames):
    """The sound cut to `frames`, with everything beyond laid over its start again and again."""
    width = frames * sound.channels
    folded = array.array("f", bytes(4 * width))
    for start in range(0, len(sound.samples), width):
        for index, value in enumerate(sound.samples[start:start + width]):
            folded[index] += value
    return Sound(folded, sound.channels)


def make_tune(path, cache):
    tune = Tune(path)
    sound = tune.render(cache)
    if tune.loop_bars is None:
        return trim(sound, path)
    frames = round(tune.loop_bars * tune.bar_seconds() * RATE)
    if sound.frames() < frames:
        raise ContentError(f"{path}: the tune ends before its loop of {tune.loop_bars} bars")
    return fold(sound, frames)


def read_recipe(path):
    """The layers of a recipe as (start, words) and the effects for the whole mix."""
    layers, effects = [], []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = shlex.split(line, comments=True)
        if not words:
            continue
        if words[0] == "mix":
            effects += words[1:]
            continue
        try:
            start = float(words[0])
        except ValueError:
            raise ContentError(f"{path}:{number}: a layer begins with its start in seconds, or the line with mix")
        if len(words) < 2 or start < 0:
            raise ContentError(f"{path}:{number}: a layer needs a start of 0 or more and what makes it")
        layers.append((start, words[1:], number))
    if not layers:
        raise ContentError(f"{path}: the recipe has no layer")
    return layers, effects


def recipe_tunes(path):
    """The tune files that a recipe plays."""
    layers, _ = read_recipe(path)
    return [path.parent / words[1] for _, words, _ in layers if words[0] == "tune" and len(words) > 1]


def make_recipe(path, cache):
    layers, effects = read_recipe(path)
    sounds = []
    for start, words, number in layers:
        if words[0] == "tune":
            if len(words) < 2 or not (path.parent / words[1]).is_file():
                raise ContentError(f"{path}:{number}: tune names an ABC file beside the recipe")
            tune = scale(Tune(path.parent / words[1]).render(cache).mono(), path.parent / words[1], 0.0)
            sound = tune.through(words[2:])
        else:
            sound = Sound.read(run(*SOX, "-n", *SAMPLE, "-c", 1, "-", *words), 1)
        sounds.append((start, sound))
    return trim(mix(sounds).through(effects), path)


MAKERS = {".abc": make_tune, ".sox": make_recipe}


def sources(folder):
    """The clip sources, by clip name."""
    found = {}
    for path in sorted(folder.iterdir()):
        if path.is_file() and path.suffix in MAKERS:
            if path.stem in found:
                raise ContentError(f"{path}: a second source for the clip {path.stem}")
            found[path.stem] = path
    return found


def looped(folder):
    """The tunes of the clips that loop (the music), by clip name."""
    tunes = {name: Tune(path) for name, path in sources(folder).items() if path.suffix == ".abc"}
    return {name: tune for name, tune in tunes.items() if tune.loop_bars}


def encode(sound, target, cache):
    wave = cache / f"{target.stem}.final.wav"
    run(*SOX, *SAMPLE, "-c", sound.channels, "-", "-b", "16", wave, stdin=sound.raw())
    partial = target.with_suffix(".partial")
    # The stream's serial number comes from the name, so that the same sound always makes the same file.
    serial = zlib.crc32(target.stem.encode()) & 0x7FFFFFFF
    run("oggenc", "-Q", "-q", VORBIS_QUALITY, "-s", serial, "-o", partial, wave)
    partial.rename(target)


def check_settings(builder, clips):
    """The settings asset lists exactly the clips that have sources, each at its built file."""
    path = builder.source / SETTINGS
    try:
        listed = {entry["name"]: entry["file"] for entry in json.loads(path.read_text())["audioClips"]}
    except (OSError, ValueError, KeyError, TypeError) as error:
        raise ContentError(f"{path}: the clip list cannot be read: {error!r}") from None
    for name, file in listed.items():
        if name not in clips:
            raise ContentError(f"{path}: the clip {name} has no source in content/sound/")
        if file != f"Sounds/{name}.ogg":
            raise ContentError(f"{path}: the clip {name} is built as Sounds/{name}.ogg, not {file}")
    for name, source in clips.items():
        if name not in listed:
            raise ContentError(f"{source}: the clip {name} is missing from {SETTINGS}")


def build_clip(builder, name, path):
    target = builder.output / "Sounds" / f"{name}.ogg"
    cache = builder.cache / "sound" / name
    tunes = [path] if path.suffix == ".abc" else recipe_tunes(path)
    inputs = [pathlib.Path(__file__), path.name, path] + [tune for tune in tunes if tune.is_file()]

    def write():
        cache.mkdir(parents=True, exist_ok=True)
        try:
            encode(scale(MAKERS[path.suffix](path, cache), path), target, cache)
        except ContentError as error:
            message = str(error)
            raise ContentError(message if message.startswith(str(path)) else f"{path}: {message}") from None

    builder.make([target], inputs, write)


def build(builder):
    clips = sources(builder.source / "sound")
    check_settings(builder, clips)
    builder.each(lambda item: build_clip(builder, *item), clips.items())
