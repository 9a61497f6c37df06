"""The downloadable theme bundles: whole, in a fixed order, and the same bytes from the same atlases.

Run: python3 -m unittest discover -s tools/content/tests
"""
import pathlib
import sys
import tempfile
import unittest
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

import themes  # noqa: E402
from builder import ContentError  # noqa: E402


class Builder:
    def __init__(self, output):
        self.output = output


class ThemeBundles(unittest.TestCase):
    def test_a_theme_packs_its_tile_set_and_background_under_their_bundle_names(self):
        with tempfile.TemporaryDirectory() as folder:
            output = pathlib.Path(folder)
            for name in ("Tiles4", "Background4"):
                (output / f"{name}.json").write_text('{"size":[1,1],"sprites":{}}')
                (output / f"{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + name.encode())
            pairs = themes.entries(Builder(output), 4)
            first, second = output / "a.zip", output / "b.zip"
            themes.pack(pairs, first)
            themes.pack(pairs, second)
            self.assertEqual(first.read_bytes(), second.read_bytes())
            with zipfile.ZipFile(first) as bundle:
                self.assertEqual(bundle.namelist(), ["C_Tiles4.json", "C_Tiles4.png", "4.json", "4.png"])
                self.assertIsNone(bundle.testzip())
                self.assertEqual(bundle.read("4.png"), b"\x89PNG\r\n\x1a\nBackground4")

    def test_a_missing_atlas_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(ContentError, "Tiles5.json"):
                themes.entries(Builder(pathlib.Path(folder)), 5)


if __name__ == "__main__":
    unittest.main()
