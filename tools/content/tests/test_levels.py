"""Tests of the level reader, its rules and the files the levels step writes.

    python3 -m unittest discover -s tools/content -p 'test_*.py'
"""
import pathlib
import random
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

import compose_levels  # noqa: E402
import layouts  # noqa: E402
import levels  # noqa: E402
from layouts import Tile  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content" / "levels"


def read(text):
    """The layouts of a package file holding `text`, and the file's path."""
    folder = tempfile.mkdtemp()
    path = pathlib.Path(folder) / "package_09.txt"
    path.write_text("package 9: Test\n" + textwrap.dedent(text).strip() + "\n")
    return layouts.read_file(path), path


def tiles_of(rows):
    return layouts.parse_grid(rows, 0, "grid", 1)


class Notation(unittest.TestCase):
    def test_reads_tiles_half_offsets_layers_and_face_down(self):
        found, _ = read("""
            level 0: Step [hand] faces=4
            #+#+..
            ++++..
            .#+...
            .++...
            -
            .@+...
            .++...
            ......
            ......
        """)
        layout = found.levels[0]
        self.assertEqual(layout.name, "Step")
        self.assertEqual(layout.tags, {"hand"})
        self.assertEqual(layout.options, {"faces": "4"})
        # y grows upward: the bottom row of the grid is y = 0, and the tile in the lower row sits half a tile right.
        self.assertEqual(sorted(layout.tiles, key=lambda t: (t.layer, t.y, t.x)),
                         [Tile(1, 0, 0), Tile(0, 2, 0), Tile(2, 2, 0), Tile(1, 2, 1, True)])

    def test_writing_and_reading_again_keeps_the_layout(self):
        text = levels_text = "level 0: Round trip [hand]\n..#+@+..\n..++++..\n#+#+#+#+\n++++++++\n-\n...#+...\n...++...\n........\n........"
        found, _ = read(levels_text)
        self.assertEqual(layouts.write_level(found.levels[0]), text)

    def test_faults_in_the_notation_name_file_and_line(self):
        cases = {
            "overlap": ("level 0: A\n#+#+\n+#++\n.++.", 4, "overlaps"),
            "stray cover": ("level 0: A\n#+.+\n++..", 3, "no tile covers"),
            "gap inside a tile": ("level 0: A\n#+\n+.", 4, "inside a tile"),
            "off the grid": ("level 0: A\n#+..\n++.#", 4, "runs off"),
            "unknown mark": ("level 0: A\n#+\n+x", 4, "unknown mark"),
            "numbering": ("level 1: A\n#+\n++", 2, "level 0 was due"),
            "uneven layers": ("level 0: A\n#+\n++\n-\n#+", 6, "layer 0 has 2"),
        }
        for name, (text, line, words) in cases.items():
            with self.subTest(name):
                with self.assertRaises(layouts.LayoutError) as caught:
                    read(text)
                self.assertIn(f"package_09.txt:{line}:", str(caught.exception))
                self.assertIn(words, str(caught.exception))


class Sketches(unittest.TestCase):
    def test_rows_and_layers_shift_by_half_a_tile(self):
        tiles = compose_levels.sketch_tiles([[["x.x", ">x.", "vx.x"], ""], [["...", "x..", "..."], ">"]], "sketch")
        self.assertEqual(sorted(tiles, key=lambda t: (t.layer, t.y, t.x)),
                         [Tile(0, 0, 0), Tile(4, 0, 0), Tile(1, 3, 0), Tile(0, 5, 0), Tile(4, 5, 0),
                          Tile(1, 3, 1)])

    def test_an_odd_figure_gives_up_its_top_tile_nearest_the_middle(self):
        tiles = [Tile(0, 0, 0), Tile(2, 0, 0), Tile(4, 0, 0), Tile(0, 0, 1), Tile(2, 0, 1)]
        self.assertEqual(compose_levels.even_out(tiles), tiles[:3] + [Tile(0, 0, 1)])
        self.assertEqual(compose_levels.even_out(tiles[:4]), tiles[:4])


class Rules(unittest.TestCase):
    def refused(self, text, **options):
        found, path = read(text)
        with self.assertRaises(layouts.LayoutError) as caught:
            layouts.check(found.levels[0], **options)
        return str(caught.exception)

    def test_broken_rules_name_the_level_header(self):
        wide = "level 0: Wide\n" + "#+" * 10 + "\n" + "++" * 10 + "\n" + ("." * 20 + "\n") * 14
        cases = {
            "odd count": ("level 0: Odd\n#+#+#+\n++++++", "must be even", {}),
            "too wide": (wide, "at most 9 x 8", {}),
            "landscape": ("level 0: Flat\n#+#+#+#+\n++++++++", "portrait", {}),
            "floating": ("level 0: Float\n#+..\n++..\n#+#+\n++++\n-\n..#+\n..++\n....\n....", "does not rest", {}),
            "half over a gap": ("level 0: Half\n#+..\n++..\n#+#+\n++++\n-\n.#+.\n.++.\n....\n....", "does not rest", {}),
            "face down too early": ("level 0: Early\n@+\n++\n#+\n++", "no face-down", {"allow_face_down": False}),
        }
        for name, (text, words, options) in cases.items():
            with self.subTest(name):
                message = self.refused(text, **options)
                self.assertIn("package_09.txt:2:", message)
                self.assertIn(words, message)

    def test_a_layout_that_cannot_be_emptied_in_pairs_is_refused(self):
        # Two stacked tiles: only the top one is ever free.
        message = self.refused("level 0: Stack\n#+\n++\n-\n#+\n++")
        self.assertIn("cannot be dealt", message)

    def test_a_bridge_deals_but_not_upside_down(self):
        # Upside down the lone tile lies under the middle of the row; the row's two ends are the only first
        # pair, and they leave the middle tile free on its own.
        bridge = [Tile(0, 0, 0), Tile(2, 0, 0), Tile(4, 0, 0), Tile(1, 0, 1)]
        self.assertEqual(layouts.deal_report(bridge), (0, True))
        self.assertFalse(layouts.deal_report(layouts.upside_down(bridge))[1])

    def test_mirror_images_share_one_key(self):
        a = [Tile(0, 0, 0), Tile(2, 0, 0), Tile(2, 2, 0), Tile(0, 0, 1)]
        b = [Tile(x, y, l) for x, y, l in ((10, 4, 0), (8, 4, 0), (8, 6, 0), (10, 4, 1))]
        self.assertEqual(layouts.canonical(a), layouts.canonical(b))
        self.assertNotEqual(layouts.canonical(a), layouts.canonical(a[:3] + [Tile(2, 0, 1)]))


class FreeRule(unittest.TestCase):
    def test_free_tiles(self):
        # Layer 0: a row of three, a fourth tile half a tile lower on the right; layer 2 above the middle.
        tiles = [Tile(2, 4, 0), Tile(4, 4, 0), Tile(6, 4, 0), Tile(8, 3, 0), Tile(4, 4, 1), Tile(4, 4, 2)]
        board = layouts.Board(tiles)
        alive = set(range(len(tiles)))
        cases = [
            ("left end of the row", 0, alive, True),
            ("blocked on both sides, one of them half a tile lower", 2, alive, False),
            ("free once its lower right neighbour is gone", 2, alive - {3}, True),
            ("covered from two layers up with the layer between empty", 1, alive - {4}, False),
            ("top tile", 5, alive, True),
        ]
        for name, n, living, free in cases:
            with self.subTest(name):
                self.assertEqual(board.free(n, living), free)

    def test_a_tile_at_the_left_edge_is_free_whatever_lies_beside_it(self):
        board = layouts.Board([Tile(1, 0, 0), Tile(3, 0, 0), Tile(5, 0, 0)])
        self.assertTrue(board.free(0, {0, 1, 2}))
        self.assertFalse(board.free(1, {0, 1, 2}))

    def test_the_deal_empties_an_open_layout_without_starting_over(self):
        tiles = [Tile(x, y, 0) for x in range(0, 12, 2) for y in range(0, 8, 2)]
        restarts, steps = layouts.play_deal(layouts.Board(tiles), random.Random(3))
        self.assertEqual((restarts, steps), (0, len(tiles) // 2))


class Outputs(unittest.TestCase):
    def test_level_strings(self):
        layout = layouts.Layout(0, "A", [Tile(4, 6, 2, True), Tile(12, 0, 0)])
        self.assertEqual(levels.tile_strings(layout, daily=False), ["0001040602", "0000120000"])
        self.assertEqual(levels.tile_strings(layout, daily=True), ["00040602", "00120000"])

    def test_a_short_face_list_only_where_asked(self):
        few = layouts.Layout(0, "A", [Tile(0, 0, 0), Tile(2, 0, 0)], options={"faces": "6"})
        record = levels.level_record("Level_0_0", 0, few, False, 0)
        self.assertEqual(record["tileSet"], levels.FRIENDLY_FACES[:6])
        self.assertEqual(record["spTileSet"], [False, False])
        # The clock is the goal; the best time of a run starts at none.
        self.assertGreater(record["missionAmounts"][0], 0)
        self.assertEqual(record["time"], 0)
        few.options["faces"] = "1"
        with self.assertRaises(levels.ContentError):
            levels.level_record("Level_0_0", 0, few, False, 0)
        record = levels.level_record("Level_0_1", 1, layouts.Layout(1, "B", few.tiles), False, 0)
        self.assertEqual((record["tileSet"], record["spTileSet"]), ([], [True, True]))

    def test_clock_and_rewards(self):
        self.assertEqual(levels.clock(20), 80)
        self.assertEqual(levels.clock(143), 580)
        time, stars, coins = levels.row_for(0, 20)
        self.assertEqual(stars, sorted(stars))
        self.assertEqual(coins, sorted(coins))

    def test_month_lengths(self):
        self.assertEqual([levels.month_days(m) for m in range(15)],
                         [31, 30, 31, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31])

    def test_thumbnail_is_one_unit_wide_and_well_formed(self):
        mesh = levels.thumbnail([Tile(0, 0, 0), Tile(2, 0, 0), Tile(1, 0, 1, True)])
        left = min(r[0] for r in mesh["rects"])
        right = max(r[0] + r[2] for r in mesh["rects"])
        self.assertAlmostEqual(right - left, 1, places=3)
        self.assertEqual(len(mesh["rects"]), 6)
        self.assertTrue(all(0 <= r[5] < len(mesh["palette"]) for r in mesh["rects"]))
        # The face-down tile has its own colour.
        self.assertEqual(len({r[5] for r in mesh["rects"]}), 3)


class ShippedLevels(unittest.TestCase):
    """The committed files, without the deal test (the build runs that)."""

    @classmethod
    def setUpClass(cls):
        cls.packages, cls.months = levels.read_all(CONTENT)

    def test_every_rule_but_the_deal(self):
        levels.check_all(self.packages, self.months, deal=False)

    def test_the_curve(self):
        first = self.packages[0].levels[0]
        self.assertLessEqual(abs(len(first.tiles) - 20), 4)
        self.assertGreaterEqual(max(len(x.tiles) for p in self.packages[6:] for x in p.levels), 144)
        for found in self.packages:
            sizes = [len(x.tiles) for x in found.levels]
            self.assertLess(sum(sizes[:20]), sum(sizes[40:]), found.path)
        self.assertFalse(any(t.faceDown for x in self.packages[0].levels for t in x.tiles))
        self.assertTrue(any(t.faceDown for x in self.packages[1].levels for t in x.tiles))

    def test_the_level_table_has_a_row_for_every_level(self):
        table = levels.level_table(self.packages, self.months)
        rows = [line.split(",") for line in table.splitlines()[1:]]
        keys = {row[1] for row in rows}
        self.assertTrue(all(len(row) == 11 for row in rows))
        self.assertEqual(len(keys), len(rows))
        self.assertIn("10_59", keys)
        for m in range(11, 15):
            self.assertIn(f"{m}_{levels.month_days(m) - 1}", keys)


if __name__ == "__main__":
    unittest.main()
