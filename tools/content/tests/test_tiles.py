"""The tile themes: every set is complete and placed on its face's centre, nested pictures keep their own
gradients, backgrounds cover every screen shape, and the faces stay apart in grey at 45 pixels wide.

Run: python3 -m unittest discover -s tools/content/tests
"""
import concurrent.futures
import itertools
import pathlib
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
TOOLS = pathlib.Path(__file__).resolve().parents[1]
ART = TOOLS.parents[1] / "content" / "art"
sys.path[:0] = [str(TOOLS), str(ART / "_shared")]

import art  # noqa: E402
import tile_kit as kit  # noqa: E402

THEMES = range(6)
NAMES = [f"tile_{n}" for n in list(range(1, 43)) + [94, 98, 99]]
SMALL_WIDTH = 45
# Mean difference of two faces in grey levels (0-255) at SMALL_WIDTH, below which a player could mix them up.
LEAST_GREY_DIFFERENCE = 4.0


def references_resolve(test, name, svg):
    root = ElementTree.fromstring(svg)
    ids = [element.get("id") for element in root.iter() if element.get("id")]
    test.assertEqual(len(ids), len(set(ids)), f"{name}: an id is defined twice")
    wanted = set(re.findall(r'url\(#([^)]+)\)', svg)) | set(re.findall(r'href="#([^"]+)"', svg))
    test.assertFalse(wanted - set(ids), f"{name}: refers to ids it does not define")


def grey(svg):
    """The picture at SMALL_WIDTH, as grey levels without the shadow's margin."""
    height = round(SMALL_WIDTH * kit.FACE_H / kit.FACE_W)
    scale = SMALL_WIDTH / kit.FACE_W
    margin = round(kit.PAD * scale)
    crop = ("-crop", f"{SMALL_WIDTH}x{height}+{margin}+{margin}")
    png = subprocess.run(["rsvg-convert", "-z", f"{scale}"], input=svg.encode(), capture_output=True,
                         check=True).stdout
    return subprocess.run(["convert", "png:-", *crop, "+repage", "-colorspace", "Gray", "-depth", "8", "gray:-"],
                          input=png, capture_output=True, check=True).stdout


class TileSets(unittest.TestCase):
    def test_each_set_has_every_face_with_its_pivot_on_the_face_centre(self):
        for theme in THEMES:
            pictures = {p.name: p for p in art.collect(ART / f"Tiles{theme}")}
            self.assertEqual(sorted(pictures), sorted(NAMES), f"theme {theme}")
            for picture in pictures.values():
                left, top = picture.details["pivot"]
                width, height = picture.details["size"]
                self.assertAlmostEqual(left, kit.PAD + kit.FACE_W / 2, places=2)
                self.assertAlmostEqual(top, kit.PAD + kit.FACE_H / 2, places=2)
                # The body and shadow lie right of and below the face, inside the picture.
                self.assertGreaterEqual(width - (kit.PAD + kit.FACE_W), kit.DEPTH + 8)
                self.assertGreaterEqual(height - (kit.PAD + kit.FACE_H), kit.DEPTH + 8)

    def test_pictures_define_every_id_they_use_once_even_when_tiles_are_nested(self):
        folders = [f"Tiles{theme}" for theme in THEMES] + ["ThemePreview", "Board"]
        for folder in folders:
            for picture in art.collect(ART / folder):
                references_resolve(self, f"{folder}/{picture.name}", picture.svg)

    def test_faces_differ_in_grey_at_small_size(self):
        # Colour alone must not tell two faces apart, so compare them in grey, where only shape is left.
        # Every theme has its own inks and finish, so every theme is checked.
        for theme in THEMES:
            faces = {n: kit.tile_svg(theme, n) for n in range(1, 43)}
            with concurrent.futures.ThreadPoolExecutor() as pool:
                pixels = dict(zip(faces, pool.map(grey, faces.values())))
            for a, b in itertools.combinations(pixels, 2):
                if a in kit.SEASONS and b in kit.SEASONS or a in kit.FLOWERS and b in kit.FLOWERS:
                    continue
                difference = sum(abs(x - y) for x, y in zip(pixels[a], pixels[b])) / len(pixels[a])
                self.assertGreater(difference, LEAST_GREY_DIFFERENCE, f"theme {theme}: faces {a} and {b}")


class Backgrounds(unittest.TestCase):
    def test_each_theme_has_one_background_larger_than_the_screen(self):
        for theme in THEMES:
            pictures = art.collect(ART / f"Background{theme}")
            self.assertEqual([p.name for p in pictures], ["bg"])
            width, height = pictures[0].details["size"]
            # Wider and taller than the design screen, so that cropping to any shape leaves it whole.
            self.assertGreater(width, 1080)
            self.assertGreater(height, 1920)

    def test_previews_exist_for_every_theme(self):
        names = sorted(p.name for p in art.collect(ART / "ThemePreview"))
        self.assertEqual(names, sorted(f"preview_{theme}" for theme in THEMES))


if __name__ == "__main__":
    unittest.main()
