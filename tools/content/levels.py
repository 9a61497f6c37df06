"""Levels and the shipped tables: reads content/levels/, checks every layout and writes
    Config/Data.json          the data model: packages with their levels, characters, items, daily packs
    Config/level.csv          one row per package level and per daily level of the months without a package
    Config/itemconfig.csv, Config/general.csv   copied from content/levels/tables/ after a check of their columns
    thumb/lv_thumb_<P>_<L>.json, thumb/lv_thumb_daily_<M>_<D>.json   a small mesh of every level

A fault in a layout stops the build with the file and line of the level it is in.
"""
import calendar
import concurrent.futures
import json
import pathlib
import sys

sys.dont_write_bytecode = True

import layouts  # noqa: E402
from builder import ContentError  # noqa: E402

PACKAGE_COUNT = 11
LEVELS_PER_PACKAGE = 60
MONTH_COUNT = 15
# Month index 0 is October of last year. February is written with 29 days; a common year leaves the last out.
FIRST_MONTH = 10
ENDLESS_LEVELS = 10  # the endless mode stacks levels 0 to 9 of package 0 upside down
FIRST_FACE_DOWN_PACKAGE = 1

SECONDS_PER_TILE = 4
CLOCK_STEP = 10
# Stars are percentages of the clock still left: three stars for a quarter of it left, which a player taking
# six seconds a pair reaches; two stars down to a tenth. The first value is kept for the table's shape.
STAR_THRESHOLDS = [5, 10, 25]
COIN_BASE = 20          # coins for three stars in package 0; each package adds COIN_STEP
COIN_STEP = 2
COIN_SHARES = (0.45, 0.7, 1.0)
GIFT_EVERY = 6          # levels 5, 11, 17 ... of a package carry a level gift
# A daily level's size must fit the clock of its row: within this share of the row's tile count.
DAILY_SIZE_SLACK = 0.15
TIME_GOAL = 1            # the goal type of the clock
# The first levels of package 0 deal from the start of this list (option faces=N), so they show few faces.
FRIENDLY_FACES = [1, 19, 10, 32, 2, 20, 11, 33, 3, 21, 12, 34, 28, 29, 30, 31, 4, 22, 13, 5, 23, 14]
PACKAGE_IDS = ["bamboo", "cherry", "lotus", "oasis", "maple", "snow", "coral", "mist", "lantern", "star", "palace"]
PACKAGE_TITLES = ["Bamboo Grove", "Cherry Blossom", "Lotus Pond", "Desert Oasis", "Autumn Maple", "Snowy Peaks",
                  "Coral Reef", "Misty Mountains", "Lantern Festival", "Starry Night", "Golden Palace"]
NEED_STARS_PER_PACKAGE = 90

# Wardrobe: (name, category, price, type); type 0 is bought, 1 a collection reward, 2 a daily reward.
CHARACTER_ITEMS = [
    ("flowerband", 0, 0, 1), ("applehat", 0, 0, 1), ("beachhat", 0, 0, 1), ("witchhat", 0, 300, 0),
    ("santa", 0, 500, 0), ("swimminghat", 0, 0, 2),
    ("ribbon", 1, 0, 1), ("seekout", 1, 200, 0), ("hibiscus", 1, 0, 2),
    ("schooluniform", 2, 0, 1), ("hawaiian", 2, 0, 1), ("swimmingsuit", 2, 400, 0), ("witch", 2, 0, 1),
    ("ghostcostume", 2, 600, 0), ("rudolph", 2, 0, 2),
    ("pack", 3, 0, 1), ("flowerbag", 3, 0, 1), ("beachbag", 3, 250, 0), ("fairywing", 3, 0, 1),
    ("tube", 3, 150, 0), ("acorn", 3, 0, 1), ("cristalball", 3, 800, 0), ("turkey", 3, 0, 2),
]
DAILY_REWARDS = (["coin", "hint", "shuffle"], [100, 2, 2])

LEVEL_HEADER = "Index,Key,Tiles,Time,Star1,Star2,Star3,Coin1,Coin2,Coin3,Gift"
ITEM_KINDS = {"Power-Up": 5, "ShopCoin": 5, "SpinWheel": 4, "Category": 5}
GENERAL_NAMES = ["coin_watch_video_to_claim", "pu_hint_default", "pu_shuffle_default", "endless_time_item_timer",
                 "coin_endless_pairoftiles", "coin_daily_1star", "coin_daily_2star", "coin_daily_3star"]


def month_days(m):
    month = (FIRST_MONTH - 1 + m) % 12 + 1
    return 29 if month == 2 else calendar.monthrange(2024, month)[1]


# ---------------------------------------------------------------- reading and checking

def read_all(folder):
    """(packages, months): lists of LayoutFile, checked against every rule."""
    def load(path, kind, number):
        try:
            found = layouts.read_file(path)
        except OSError:
            raise ContentError(f"{path}: missing") from None
        except layouts.LayoutError as error:
            raise ContentError(str(error)) from None
        if (found.kind, found.number) != (kind, number):
            raise ContentError(f"{path}:1: the file must open with '{kind} {number}: ...'")
        return found

    packages = [load(folder / f"package_{p:02d}.txt", "package", p) for p in range(PACKAGE_COUNT)]
    months = [load(folder / f"daily_{m:02d}.txt", "month", m) for m in range(MONTH_COUNT)]
    for p, found in enumerate(packages):
        if len(found.levels) != LEVELS_PER_PACKAGE:
            raise ContentError(f"{found.path}: {len(found.levels)} levels; a package has {LEVELS_PER_PACKAGE}")
        if sum(layout.hand for layout in found.levels) < 10:
            raise ContentError(f"{found.path}: fewer than 10 hand-drawn figures")
    for m, found in enumerate(months):
        if len(found.levels) != month_days(m):
            raise ContentError(f"{found.path}: {len(found.levels)} levels; the month has {month_days(m)} days")
    return packages, months


def check_file(found, deal=True):
    """The first broken rule in one file, as text, or None."""
    for layout in found.levels:
        try:
            layouts.check(layout, deal=deal,
                          allow_face_down=found.kind == "package" and found.number >= FIRST_FACE_DOWN_PACKAGE,
                          also_upside_down=found.kind == "package" and found.number == 0
                          and layout.index < ENDLESS_LEVELS)
        except layouts.LayoutError as error:
            return str(error)
    return None


def check_all(packages, months, deal=True):
    files = packages + months
    # The deal test is the slow part; the files are checked side by side.
    with concurrent.futures.ProcessPoolExecutor() as pool:
        faults = list(pool.map(check_file, files, [deal] * len(files)))
    for fault in faults:
        if fault:
            raise ContentError(fault)
    seen = {}
    for found in files:
        for layout in found.levels:
            key = layouts.canonical(layout.tiles)
            if key in seen:
                raise ContentError(f"{layout.where()}: level {layout.index} repeats the layout at {seen[key]}")
            seen[key] = layout.where()
    for m, found in enumerate(months):
        if m < PACKAGE_COUNT:
            for layout in found.levels:
                row = len(packages[m].levels[layout.index].tiles)
                if abs(len(layout.tiles) - row) > max(6, DAILY_SIZE_SLACK * row):
                    raise ContentError(f"{layout.where()}: {len(layout.tiles)} tiles against the clock of row "
                                       f"{m}_{layout.index}, which is set for {row}")


# ---------------------------------------------------------------- level strings and the data model

def tile_strings(layout, daily):
    """Package tiles: face, face-down flag, x, y, layer; daily tiles: face, x, y, layer. Every face is 00, a
    random face for the deal."""
    if daily:
        return [f"00{t.x:02d}{t.y:02d}{t.layer:02d}" for t in layout.tiles]
    return [f"00{int(t.faceDown):02d}{t.x:02d}{t.y:02d}{t.layer:02d}" for t in layout.tiles]


def clock(tiles):
    return -(-tiles * SECONDS_PER_TILE // CLOCK_STEP) * CLOCK_STEP


def row_for(pack, tiles):
    stars = list(STAR_THRESHOLDS)
    top = COIN_BASE + COIN_STEP * min(pack, 10)
    coins = [round(top * share) for share in COIN_SHARES]
    return clock(tiles), stars, coins


def face_list(layout):
    """A level with the option faces=N deals from the first N faces of a short, easily told apart list."""
    text = layout.options.get("faces")
    if text is None:
        return []
    if not text.isdigit() or not 2 <= int(text) <= len(FRIENDLY_FACES):
        raise ContentError(f"{layout.where()}: faces= takes a number from 2 to {len(FRIENDLY_FACES)}")
    return FRIENDLY_FACES[:int(text)]


def level_record(key, index, layout, daily, pack):
    time, stars, _ = row_for(pack, len(layout.tiles))
    tile_set = face_list(layout)
    # "time" is the best time left of a run of the game, which starts with none; the clock is the goal.
    return {"key": key, "index": index, "time": 0, "missionTypes": [TIME_GOAL], "missionAmounts": [time],
            "starScores": stars, "tileSet": tile_set, "spTileSet": [not tile_set, not tile_set],
            "tiles": tile_strings(layout, daily)}


def data_model(packages, months):
    root = {"gameData": {"key": "GameData"}, "packages": [], "character": {"key": "Character"},
            "characterItems": [], "dailyPacks": []}
    for p, found in enumerate(packages):
        levels = [level_record(f"Level_{p}_{layout.index}", layout.index, layout, False, p) for layout in found.levels]
        root["packages"].append({
            "key": f"Package_{p}", "display": PACKAGE_TITLES[p], "needStarCount": NEED_STARS_PER_PACKAGE * p,
            "maxBoardSize": max(len(layout.tiles) for layout in found.levels), "isPublished": True,
            "isPremiumPack": False, "id": PACKAGE_IDS[p], "levels": levels,
            "collections": [{"collection": [layout.index % 4, (layout.index + 1) % 4], "key": f"Collection_{p}_{n}"}
                            for n, layout in enumerate(found.levels)]})
    for n, (name, category, price, kind) in enumerate(CHARACTER_ITEMS):
        number = sum(1 for item in CHARACTER_ITEMS[:n] if item[1] == category)
        root["characterItems"].append({"key": f"CharacterItem_{name}", "name": name, "category": category,
                                       "number": number, "price": price, "type": kind})
    for m, found in enumerate(months):
        root["dailyPacks"].append({
            "key": f"DailyPack_{m}", "rewardTypes": DAILY_REWARDS[0], "rewardAmounts": DAILY_REWARDS[1],
            "levels": [level_record(f"DailyLevel_{m}_{layout.index}", layout.index, layout, True, m)
                       for layout in found.levels]})
    return root


def level_table(packages, months):
    rows = [LEVEL_HEADER]
    entries = [(p, layout) for p, found in enumerate(packages) for layout in found.levels]
    entries += [(m, layout) for m, found in enumerate(months) if m >= PACKAGE_COUNT for layout in found.levels]
    for n, (pack, layout) in enumerate(entries):
        time, stars, coins = row_for(pack, len(layout.tiles))
        gift = int(pack < PACKAGE_COUNT and layout.index % GIFT_EVERY == GIFT_EVERY - 1)
        rows.append(",".join(str(v) for v in [n, f"{pack}_{layout.index}", len(layout.tiles), time, *stars, *coins,
                                             gift]))
    return "\n".join(rows) + "\n"


def check_table(path, text, names=None):
    """The tables are read by cell position, so a shifted column or a quote would break them silently."""
    lines = text.splitlines()
    if '"' in text:
        raise ContentError(f"{path}: quotes change how the game splits cells; leave them out")
    firsts = set()
    for number, line in enumerate(lines[1:], 2):
        cells = line.split(",")
        if cells[0] in firsts:
            raise ContentError(f"{path}:{number}: the first cell {cells[0]!r} is used twice")
        firsts.add(cells[0])
        if names is None:
            need = ITEM_KINDS.get(cells[2] if len(cells) > 2 else "", None)
            if need is None or len(cells) < need:
                raise ContentError(f"{path}:{number}: a row is id-key, id, kind (one of {', '.join(ITEM_KINDS)}), "
                                   f"name, amount")
            for cell in [cells[1]] + cells[4:need]:
                if not cell.strip().lstrip("+-").isdigit():
                    raise ContentError(f"{path}:{number}: {cell!r} is not a whole number")
        elif len(cells) < 4 or not cells[3].strip().lstrip("+-").isdigit():
            raise ContentError(f"{path}:{number}: a row is name, note, note, value")
    if names:
        missing = [name for name in names if name not in firsts]
        if missing:
            raise ContentError(f"{path}: no row for {', '.join(missing)}")


# ---------------------------------------------------------------- thumbnails

FACE_COLOURS = [(188, 160, 116), (216, 194, 152), (234, 216, 180), (244, 233, 205), (249, 242, 222), (252, 248, 235)]
BACK_COLOURS = [(52, 112, 80), (72, 140, 102), (92, 160, 120), (112, 178, 138), (132, 194, 154), (152, 208, 170)]
SIDE_COLOUR = (116, 80, 46)
LAYER_SHIFT = 0.17        # each layer sits this far left and up, in world units, as on the board
THICKNESS = 0.17          # the body shows this much to the right and below
GAP = 0.06                # faces are drawn this much smaller so that neighbours read apart
CHAMFER = 0.2


def octagon(left, bottom, width, height, chamfer):
    c = min(chamfer, width / 3, height / 3)
    return [(left + c, bottom), (left + width - c, bottom), (left + width, bottom + c),
            (left + width, bottom + height - c), (left + width - c, bottom + height), (left + c, bottom + height),
            (left, bottom + height - c), (left, bottom + c)]


def tile_shapes(tiles):
    """(left, bottom, width, height, cut, colour) in drawing order, far to near, in world units with y up."""
    order = sorted(tiles, key=lambda t: (t.layer, -(t.y - t.x)))
    shapes = []
    for t in order:
        left = t.x * layouts.CELL_WIDTH - t.layer * LAYER_SHIFT
        bottom = t.y * layouts.CELL_HEIGHT + t.layer * LAYER_SHIFT
        width, height = 2 * layouts.CELL_WIDTH - GAP, 2 * layouts.CELL_HEIGHT - GAP
        layer = min(t.layer, len(FACE_COLOURS) - 1)
        # The body is a plain quad showing below and to the right; the face over it has cut corners.
        shapes.append((left + THICKNESS, bottom - THICKNESS, width, height, 0, SIDE_COLOUR + (255,)))
        face = BACK_COLOURS[layer] if t.faceDown else FACE_COLOURS[layer]
        shapes.append((left, bottom, width, height, CHAMFER, face + (255,)))
    return shapes


def thumbnail(tiles):
    """The level as a mesh of cut-corner rectangles one unit wide, centred on the origin; later ones nearer."""
    shapes = tile_shapes(tiles)
    low_x = min(s[0] for s in shapes)
    high_x = max(s[0] + s[2] for s in shapes)
    low_y = min(s[1] for s in shapes)
    high_y = max(s[1] + s[3] for s in shapes)
    scale = 1 / (high_x - low_x)
    cx, cy = (high_x + low_x) / 2, (high_y + low_y) / 2
    palette, rects = [], []
    for left, bottom, width, height, cut, colour in shapes:
        if list(colour) not in palette:
            palette.append(list(colour))
        rects.append([round((left - cx) * scale, 4), round((bottom - cy) * scale, 4), round(width * scale, 4),
                      round(height * scale, 4), round(cut * scale, 4), palette.index(list(colour))])
    return {"palette": palette, "rects": rects}


# ---------------------------------------------------------------- the step

def build(builder):
    folder = builder.source / "levels"
    sources = sorted(folder.glob("*.txt")) + sorted((folder / "tables").glob("*.csv"))
    output = builder.output
    data, table = output / "Config" / "Data.json", output / "Config" / "level.csv"
    items, general = output / "Config" / "itemconfig.csv", output / "Config" / "general.csv"
    thumbs = output / "thumb"

    def write():
        packages, months = read_all(folder)
        check_all(packages, months)
        item_text = (folder / "tables" / "itemconfig.csv").read_text()
        general_text = (folder / "tables" / "general.csv").read_text()
        check_table(folder / "tables" / "itemconfig.csv", item_text)
        check_table(folder / "tables" / "general.csv", general_text, GENERAL_NAMES)
        data.write_text(json.dumps(data_model(packages, months), separators=(",", ":")))
        table.write_text(level_table(packages, months))
        items.write_text(item_text)
        general.write_text(general_text)
        thumbs.mkdir(parents=True, exist_ok=True)
        for old in thumbs.glob("lv_thumb_*.json"):
            old.unlink()
        for p, found in enumerate(packages):
            for layout in found.levels:
                mesh = thumbnail(layout.tiles)
                (thumbs / f"lv_thumb_{p}_{layout.index}.json").write_text(json.dumps(mesh, separators=(",", ":")))
        for m, found in enumerate(months):
            for layout in found.levels:
                mesh = thumbnail(layout.tiles)
                (thumbs / f"lv_thumb_daily_{m}_{layout.index}.json").write_text(
                    json.dumps(mesh, separators=(",", ":")))

    builder.make([data, table, items, general, thumbs / "lv_thumb_0_0.json"],
                 [pathlib.Path(__file__), pathlib.Path(layouts.__file__)] + sources, write)
