#!/usr/bin/python3
"""Cuts the game's fonts down to the glyphs its texts use.

Each font is cut from its Debian source face (fonts-dejavu-core,
fonts-noto-cjk) with fontTools' subsetter (python3-fonttools): the default
font (engine/render/TextPainter.h), which every text tries first, to the
characters of every table in assets/Texts/; a font a table names, to that
table's characters. Both keep printable ASCII for numbers and names, and the
replacement mark. A character the face lacks is simply not kept, and the game
draws such a text in the table's font. The game then ships kilobytes instead
of 0.7 MB for DejaVu and 20 MB for the Japanese collection.
Usage: tools/cut-font.py [assets-dir]
"""
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# Where each shipped font comes from: a face of a Debian font package (None
# for a file of one face), the shipped file's extension, and whether its
# hinting stays. DejaVu keeps its TrueType hinting, which sharpens the small
# labels; the Japanese face was always shipped without.
SOURCES = {
    "Fonts/DejaVuSans-Bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", None, ".ttf", True),
    "Fonts/NotoSansJP-Bold": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK JP Bold", ".otf",
                              False),
}
DEFAULT_FONT = "Fonts/DejaVuSans-Bold"
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + "\uFFFD"


def characters(table):
    used = set(ALWAYS)
    for text in table["texts"].values():
        used.update(c for c in text if c != "\n")
    return used


def face_number(collection_path, face_name):
    for number, font in enumerate(TTCollection(collection_path).fonts):
        if font["name"].getDebugName(4) == face_name:
            return number
    sys.exit(f"{collection_path} has no face {face_name!r}")


def cut(source, face_name, keeps_hinting, used, target):
    options = subset.Options()
    options.font_number = face_number(source, face_name) if face_name else 0
    options.notdef_outline = True
    options.hinting = keeps_hinting
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in used])
    subsetter.subset(font)
    subset.save_font(font, str(target), options)


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "assets")
    wanted = {DEFAULT_FONT: set()}
    for path in sorted((assets / "Texts").glob("*.json")):
        table = json.loads(path.read_text(encoding="utf-8"))
        wanted[DEFAULT_FONT].update(characters(table))
        if "font" in table:
            wanted.setdefault(table["font"], set()).update(characters(table))
    for font_path, used in wanted.items():
        if font_path not in SOURCES:
            sys.exit(f"No source face is known for {font_path}: add it to SOURCES")
        source, face_name, extension, keeps_hinting = SOURCES[font_path]
        target = assets / (font_path + extension)
        cut(source, face_name, keeps_hinting, used, target)
        print(f"{target}: {len(used)} characters, {target.stat().st_size} bytes "
              f"(from {pathlib.Path(source).stat().st_size} bytes)")


if __name__ == "__main__":
    main()
