"""Content that ships as it is: the settings under content/Config, the tables at the top of content/, and the font."""
import pathlib
import shutil

from builder import ContentError, run

FONT_FAMILY = "Quicksand"
FONT_OUTPUT = "Fonts/Main.ttf"


def find_font():
    family, path = run("fc-match", "-f", "%{family[0]}\n%{file}", f"{FONT_FAMILY}:style=Bold").decode().split("\n")
    if family != FONT_FAMILY:
        raise ContentError(f"the font {FONT_FAMILY} Bold is not installed")
    return pathlib.Path(path)


def build(builder):
    copies = {builder.output / FONT_OUTPUT: find_font()}
    for path in list((builder.source / "Config").rglob("*")) + sorted(builder.source.glob("*.csv")):
        if path.is_file():
            copies[builder.output / path.relative_to(builder.source)] = path
    for target, source in copies.items():
        builder.make([target], [source], lambda: shutil.copyfile(source, target))
