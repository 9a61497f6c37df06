"""The downloadable tile themes: one zip per theme, packed from its built tile and background atlases, in the
folder that the local cloud serves ("Cloud/", with the remote configuration from content/Cloud).

A theme N bundle holds "C_Tiles<N>.json" and "C_Tiles<N>.png" (the tile set) and "<N>.json" and "<N>.png" (the
background). Entries are stored in a fixed order with a fixed date, so the same atlases give the same bytes.
"""
import pathlib
import shutil
import zipfile

from builder import ContentError

THEMES = [4, 5]
BUNDLE_FOLDER = "Cloud/assetbundle/Android"
FIXED_DATE = (2026, 1, 1, 0, 0, 0)


def entries(builder, theme):
    """(name in the bundle, built file) for one theme."""
    pairs = []
    for prefix, name in ((f"Tiles{theme}", f"C_Tiles{theme}"), (f"Background{theme}", str(theme))):
        for extension in (".json", ".png"):
            source = builder.output / (prefix + extension)
            if not source.exists():
                raise ContentError(f"{source} is missing; the art step builds it before the themes are packed")
            pairs.append((name + extension, source))
    return pairs


def pack(pairs, target):
    with zipfile.ZipFile(target, "w", compression=zipfile.ZIP_DEFLATED) as bundle:
        for name, source in pairs:
            info = zipfile.ZipInfo(name, FIXED_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            bundle.writestr(info, source.read_bytes())


def build(builder):
    for path in (builder.source / "Cloud").rglob("*"):
        if path.is_file():
            target = builder.output / path.relative_to(builder.source)
            builder.make([target], [path], lambda path=path, target=target: shutil.copyfile(path, target))
    for theme in THEMES:
        pairs = entries(builder, theme)
        target = builder.output / BUNDLE_FOLDER / f"tile{theme}"
        builder.make([target], [pathlib.Path(__file__)] + [source for _, source in pairs],
                     lambda pairs=pairs, target=target: pack(pairs, target))
