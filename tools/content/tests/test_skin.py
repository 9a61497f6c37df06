"""The skin's pictures as the atlas reads them: slices that can stretch, controls big enough to tap, whole families.

Run: python3 -m unittest discover -s tools/content/tests
"""
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

import art  # noqa: E402

ART = pathlib.Path(__file__).resolve().parents[3] / "content" / "art"
FOLDERS = ["Skin", "Icons", "Fx", "Chapters", "Logo", "AppIcon"]
# Pictures that a finger presses; the smallest tap target on the 1080 x 1920 screen.
CONTROLS = ("Button", "Close", "Switch", "Tab", "Cell", "Level", "DayCell")
MIN_TAP = 120
CHAPTER_COUNT = 11


class SkinPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, str(ART / "_shared"))
        cls.atlases = {folder: {p.name: p for p in art.collect(ART / folder)} for folder in FOLDERS}

    def test_sliced_pictures_keep_a_middle_to_stretch(self):
        for folder, pictures in self.atlases.items():
            for name, picture in pictures.items():
                if "border" not in picture.details:
                    continue
                width, height = picture.details["size"]
                left, top, right, bottom = picture.details["border"]
                with self.subTest(sprite=f"{folder}/{name}"):
                    self.assertLess(left + right, width)
                    self.assertLess(top + bottom, height)
                    self.assertGreaterEqual(min(left, top, right, bottom), 0)

    def test_controls_are_tall_enough_to_tap(self):
        controls = [p for name, p in self.atlases["Skin"].items() if name.startswith(CONTROLS)]
        self.assertGreater(len(controls), 10)
        for picture in controls:
            with self.subTest(sprite=picture.name):
                self.assertGreaterEqual(picture.details["size"][1], MIN_TAP)

    def test_families_are_whole_and_of_one_size(self):
        chapters = self.atlases["Chapters"]
        self.assertLessEqual({f"packImage_{n}" for n in range(CHAPTER_COUNT)}, set(chapters))
        self.assertEqual({tuple(p.details["size"]) for p in chapters.values()}, {(900, 420)})
        self.assertEqual({tuple(p.details["size"]) for p in self.atlases["Icons"].values()}, {(128, 128)})
        self.assertEqual(sorted(self.atlases["AppIcon"]), ["icon"])
        for colour in ("Green", "Orange", "Blue"):
            normal, pressed = (self.atlases["Skin"][f"Button{colour}{state}"] for state in ("", "Pressed"))
            self.assertEqual(normal.details, pressed.details, colour)


if __name__ == "__main__":
    unittest.main()
