"""The atlas packer: pictures keep apart on the grid, inside the atlas, and the atlas is as small as its
width search finds.

Run: python3 -m unittest discover -s tools/content/tests
"""
import itertools
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

import art  # noqa: E402


def pictures(sizes):
    return [art.Picture(f"p{i}", "", w, h, {}) for i, (w, h) in enumerate(sizes)]


class Pack(unittest.TestCase):
    CASES = {
        "a tile set": [(178, 250)] * 45,
        "mixed": [(600, 120), (90, 90), (300, 500), (40, 700)] + [(64, 64)] * 30,
        "one wide": [(1500, 40), (20, 20)],
    }

    def test_pictures_lie_apart_inside_the_atlas(self):
        for name, sizes in self.CASES.items():
            with self.subTest(name):
                placed = pictures(sizes)
                width, height = art.pack(placed, name)
                for p in placed:
                    self.assertTrue(p.x >= art.GRID and p.y >= art.GRID, (p.x, p.y))
                    self.assertTrue(p.x % art.GRID == 0 and p.y % art.GRID == 0)
                    self.assertLessEqual(p.x + p.width, width)
                    self.assertLessEqual(p.y + p.height, height)
                for a, b in itertools.combinations(placed, 2):
                    apart = (a.x + a.width + art.GRID <= b.x or b.x + b.width + art.GRID <= a.x or
                             a.y + a.height + art.GRID <= b.y or b.y + b.height + art.GRID <= a.y)
                    self.assertTrue(apart, f"{a.name} and {b.name} touch")

    def test_the_atlas_is_no_larger_than_at_the_square_width(self):
        for name, sizes in self.CASES.items():
            with self.subTest(name):
                placed = pictures(sizes)
                area = sum(art.cell(p.width) * art.cell(p.height) for p in placed)
                square = max(max(art.cell(p.width) for p in placed) + art.GRID, art.cell(area ** 0.5))
                width, height = art.pack(placed, name)
                self.assertLessEqual(width * height, square * art.place(pictures(sizes), square))
        # Forty-five tiles fill whole rows instead of leaving a column empty down the atlas.
        tiles = pictures(self.CASES["a tile set"])
        width, height = art.pack(tiles, "tiles")
        self.assertGreater(sum(art.cell(p.width) * art.cell(p.height) for p in tiles) / (width * height), 0.95)

    def test_a_picture_beyond_the_largest_side_is_refused(self):
        with self.assertRaises(art.ContentError):
            art.pack(pictures([(art.MAX_SIDE, 100), (art.MAX_SIDE, 100)]), "too wide")


if __name__ == "__main__":
    unittest.main()
