"""One theme's background; the folder's number is the theme's number."""
import pathlib

import scenery_kit

THEME = int(pathlib.Path(__file__).parent.name.removeprefix("Background"))


def sprites():
    return [("bg", scenery_kit.background(THEME))]
