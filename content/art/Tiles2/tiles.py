"""One tile set; the folder's number is the theme's number."""
import pathlib

import tile_kit

THEME = int(pathlib.Path(__file__).parent.name.removeprefix("Tiles"))


def sprites():
    return tile_kit.sprites(THEME)
