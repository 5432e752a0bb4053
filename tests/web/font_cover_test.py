"""The page's fonts draw every character of every translation, each language in its own forms:
the site's subsets of the font collection, made by make_site.py, and the faces that a page in
each language draws with (its style's family for that language), whose character maps together
have a glyph for each of its characters (Vietnamese's letters with two marks, Chinese's
Simplified characters), so no language falls back to a browser's own font. And each subset's
glyphs are those of its face in the collection: Chinese words in the Simplified Chinese face's
forms, where the collection's Japanese face draws the same character otherwise (骰, 没, 清, 数),
and every page's captions and Japanese words in the Japanese face's.
    python3 font_cover_test.py <make_site.py's folder> <site folder> <site.arguments> <.ts>...
"""
import json
import sys
from pathlib import Path

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTCollection, TTFont

sys.path.insert(0, sys.argv[1])
import make_site  # noqa: E402

site = Path(sys.argv[2])
# The collection the site was made from, as its build gave it to make_site.py.
arguments = Path(sys.argv[3]).read_text(encoding="utf-8").splitlines()
collection = Path(arguments[arguments.index("--font") + 1])
languages = make_site.translations_of([Path(path) for path in sys.argv[4:]])

# Each font of the site: its face in the collection, by the face's own name.
FONTS = {"dicetally": "Noto Sans CJK JP", "dicetally-ja": "Noto Sans CJK JP",
         "dicetally-zh": "Noto Sans CJK SC"}
# The fonts that a page in each language draws with; every other language, the first alone.
LANGUAGE_FONTS = {"ja": ["dicetally-ja", "dicetally"], "zh_Hans": ["dicetally-zh", "dicetally"]}
# Characters of the Chinese words that the two faces draw otherwise: the test's own knowledge of
# the collection, each of which must then be in the Chinese subset in its Simplified form.
CHINESE_FORMS = "骰没清数"

failed = False


def complain(message):
    global failed
    print(f"FAILED: {message}")
    failed = True


fonts = {}
for family in FONTS:
    found = sorted(site.glob(f"{family}.??????????.woff2"))
    if len(found) != 1:
        sys.exit(f"font_cover_test: one {family} font expected in {site}, found {found}")
    fonts[family] = TTFont(str(found[0]))

faces = {font["name"].getDebugName(4): font for font in TTCollection(str(collection)).fonts}


def outline(font, character):
    pen = RecordingPen()
    font.getGlyphSet()[font.getBestCmap()[ord(character)]].draw(pen)
    return pen.value


# Each subset's glyphs are its face's; the characters the faces draw otherwise, where it matters.
for family, face in FONTS.items():
    others = [name for name in set(FONTS.values()) if name != face]
    mapped = fonts[family].getBestCmap()
    differ = ""
    for point in sorted(mapped):
        character = chr(point)
        glyph = outline(fonts[family], character)
        if glyph != outline(faces[face], character):
            complain(f"{family}: {character} is not drawn as {face} draws it")
        if any(glyph != outline(faces[other], character) for other in others):
            differ += character
    print(f"{family}: {len(mapped)} characters as {face} draws them; otherwise in "
          f"{', '.join(others)}: {differ}")
for character in CHINESE_FORMS:
    if outline(faces["Noto Sans CJK SC"], character) == outline(faces["Noto Sans CJK JP"],
                                                                character):
        complain(f"{character} is drawn alike in both faces of {collection}")
    if ord(character) not in fonts["dicetally-zh"].getBestCmap():
        complain(f"{character}, in Chinese forms, is not in dicetally-zh")

for language, messages in sorted(languages.items()):
    families = LANGUAGE_FONTS.get(language, ["dicetally"])
    drawn = set().union(*(fonts[family].getBestCmap() for family in families))
    characters = set(json.dumps(messages, ensure_ascii=False))
    missing = sorted(c for c in characters if c.isprintable() and ord(c) not in drawn)
    print(f"{language}: {len(characters)} characters in {' and '.join(families)}, "
          f"missing {missing}")
    if missing:
        complain(f"{language} lacks {missing}")
# A translation file that gave no words would pass for nothing: every file's language is read.
for expected in (Path(path).stem.removeprefix("dicetally_") for path in sys.argv[4:]):
    if expected not in languages:
        complain(f"{expected}: no translation read")
sys.exit(1 if failed else 0)
