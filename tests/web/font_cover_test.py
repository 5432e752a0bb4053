"""The page's font draws every character of every translation: the site's subset of the font,
made by make_site.py, has a glyph for each in its character map (Vietnamese's letters with two
marks, Chinese's Simplified characters), so no language falls back to a browser's own font.
    python3 font_cover_test.py <make_site.py's folder> <site folder> <translation .ts>...
"""
import json
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

sys.path.insert(0, sys.argv[1])
import make_site  # noqa: E402

site = Path(sys.argv[2])
fonts = sorted(site.glob("dicetally.*.woff2"))
if len(fonts) != 1:
    sys.exit(f"font_cover_test: one font expected in {site}, found {fonts}")
drawn = TTFont(str(fonts[0])).getBestCmap()
languages = make_site.translations_of([Path(path) for path in sys.argv[3:]])
failed = False
for language, messages in sorted(languages.items()):
    characters = set(json.dumps(messages, ensure_ascii=False))
    missing = sorted(c for c in characters if c.isprintable() and ord(c) not in drawn)
    print(f"{language}: {len(characters)} characters, missing {missing}")
    failed |= bool(missing)
# A translation that no file gave would pass for nothing: every language the page speaks.
for expected in ("en", "ja", "pt", "zh_Hans", "fil", "es", "vi"):
    if expected not in languages:
        print(f"{expected}: no translation read")
        failed = True
sys.exit(1 if failed else 0)
