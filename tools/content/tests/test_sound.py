"""The sound step: the sample arithmetic of loops and trims, and a whole build over a small content folder.

Run: python3 -m unittest discover -s tools/content/tests
"""
import array
import math
import json
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

import sound  # noqa: E402
from builder import Builder, ContentError  # noqa: E402

KNOCK = "0  synth 0.001 whitenoise  pad 0 0.1  bandpass 1000 50h  gain 10\n"


def mono(values):
    return sound.Sound(array.array("f", values), 1)


class SampleArithmetic(unittest.TestCase):
    def test_fold_lays_every_later_stretch_over_the_start(self):
        # Two full turns and a piece of a third: each sample is the sum of the samples one loop length apart.
        folded = sound.fold(mono([1, 2, 3, 10, 20, 30, 100]), 3)
        self.assertEqual(list(folded.samples), [111, 22, 33])

    def test_fold_keeps_the_length_of_a_stereo_loop_when_nothing_rings_past_it(self):
        folded = sound.fold(sound.Sound(array.array("f", [1, -1, 2, -2]), 2), 3)
        self.assertEqual(list(folded.samples), [1, -1, 2, -2, 0, 0])

    def test_trim_starts_at_the_first_sound_and_ends_after_the_tail(self):
        quiet = 10 ** ((sound.TAIL_DB - 10) / 20)
        samples = [0.0] * 500 + [1.0] * 5000 + [quiet] * 500
        trimmed = sound.trim(mono(samples), "test")
        self.assertEqual(trimmed.frames(), 5000)
        self.assertEqual(trimmed.samples[0], 0.0)
        self.assertAlmostEqual(trimmed.samples[2500], 1.0)
        self.assertLess(trimmed.samples[-1], 0.001)

    def test_silence_is_a_fault(self):
        with self.assertRaisesRegex(ContentError, "silent"):
            sound.trim(mono([0.0] * 100), "quiet.sox")


class Build(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        self.source = self.root / "content"
        (self.source / "sound").mkdir(parents=True)
        (self.source / "Config").mkdir()
        self.write_settings(["knock"])
        (self.source / "sound" / "knock.sox").write_text(KNOCK)

    def write_settings(self, names):
        clips = [{"name": name, "file": f"Sounds/{name}.ogg"} for name in names]
        (self.source / sound.SETTINGS).write_text(json.dumps({"warnOnSkip": True, "audioClips": clips}))

    def build(self):
        with Builder(self.source, self.root / "out") as builder:
            sound.build(builder)
        return self.root / "out" / "Sounds" / "knock.ogg"

    def test_a_clip_is_made_once_and_again_when_its_recipe_changes(self):
        clip = self.build()
        made = clip.stat().st_mtime_ns
        self.assertEqual(self.build().stat().st_mtime_ns, made)
        (self.source / "sound" / "knock.sox").write_text(KNOCK.replace("1000", "1200"))
        self.assertNotEqual(self.build().stat().st_mtime_ns, made)

    def test_faults_name_the_file_that_holds_them(self):
        recipe = self.source / "sound" / "knock.sox"
        cases = [
            ("0  synth 0.1 sine 440  nosucheffect 3\n", f"{recipe}: sox"),
            ("soon  synth 0.1 sine 440\n", f"{recipe}:1: a layer begins"),
            ("0  tune missing.abc\n", f"{recipe}:1: tune names"),
            ("# nothing but a comment\n", f"{recipe}: the recipe has no layer"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                recipe.write_text(text)
                with self.assertRaises(ContentError) as caught:
                    self.build()
                self.assertTrue(str(caught.exception).startswith(message), str(caught.exception))

    def test_the_clip_list_and_the_sources_must_agree(self):
        self.write_settings(["knock", "ghost"])
        with self.assertRaisesRegex(ContentError, "SoundSettings.json: the clip ghost has no source"):
            self.build()
        self.write_settings([])
        with self.assertRaisesRegex(ContentError, "knock.sox: the clip knock is missing from"):
            self.build()

    def test_a_tune_becomes_a_clip_that_starts_at_once_and_peaks_at_the_target(self):
        (self.source / "sound" / "knock.sox").unlink()
        (self.source / "sound" / "knock.abc").write_text(
            "X:1\nT:Note\nM:4/4\nL:1/8\nQ:1/4=120\nK:D\n%%MIDI program 46\nd2 z6 |\n")
        clip = self.build()
        decoded = sound.Sound.load(clip, 2)
        peak_db = 20 * math.log10(decoded.peak())
        self.assertAlmostEqual(peak_db, sound.PEAK_DB, delta=0.5)
        onset = next(f for f in range(decoded.frames()) if decoded.frame_level(f) >= 0.01)
        self.assertLess(onset / sound.RATE, 0.010)


    def test_music_lasts_its_bars_to_the_sample_and_refuses_a_loop_longer_than_the_tune(self):
        (self.source / "sound" / "knock.sox").unlink()
        tune = self.source / "sound" / "knock.abc"
        text = "X:1\nT:Loop\n%%sound loop 2\nM:4/4\nL:1/8\nQ:1/4=120\nK:D\n%%MIDI program 46\nz4 DFAd | e8 | z8 |\n"
        tune.write_text(text)
        decoded = sound.Sound.load(self.build(), 2)
        self.assertEqual(decoded.frames(), 2 * 2 * sound.RATE)
        # The tune opens with a rest, so what sounds there is the last note ringing on over the seam.
        self.assertGreater(max(map(abs, decoded.samples[:2 * sound.RATE // 100])), 0.01)
        tune.write_text(text.replace("loop 2", "loop 9"))
        with self.assertRaisesRegex(ContentError, "knock.abc: the tune ends before its loop of 9 bars"):
            self.build()


if __name__ == "__main__":
    unittest.main()
