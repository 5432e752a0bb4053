"""Makes the web page's site in one folder, as a web server hosts it: the page's own files, the
core (its ES module and WebAssembly), the window's words from its Qt Linguist translations,
the program's icons, the Japanese font cut down to the characters the page can show, with its
licence, and the service worker with the versioned list of everything it keeps offline.

Run by the web build (web/CMakeLists.txt) with Debian's Python, which has fontTools and Brotli.
"""
import argparse
import hashlib
import json
import re
import shutil
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools import subset


def translations_of(paths):
    """Every language's messages, English source to translation, from the .ts files: English is
    the sources themselves, unless a file of its own gives plural forms. A message with plural
    forms has a list of them; an unfinished translation is left out, so the page says it in
    English."""
    languages = {"en": {}}
    for path in paths:
        root = ElementTree.parse(path).getroot()
        language = root.get("language", "").split("_")[0]
        messages = languages.setdefault(language, {})
        for message in root.iter("message"):
            source = message.findtext("source")
            languages["en"].setdefault(source, source)
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                  "vanished"):
                continue
            if message.get("numerus") == "yes":
                messages[source] = [form.text or "" for form in translation.iter("numerusform")]
            else:
                messages[source] = translation.text or ""
    return languages


def buttons_of(header):
    """The buttons' captions and the words that say what each does, in their order, from the
    display's table of them (display/buttons.h), where each row is a caption, its rolls and its
    words marked for Qt's translation tools, which read them the same way."""
    rows = re.findall(r'\{"([^"]+)", (?:\d+|std::nullopt), QT_TRANSLATE_NOOP\("WindowTexts", "([^"]+)"\)\}',
                      header.read_text(encoding="utf-8"))
    if len(rows) != 5:
        sys.exit(f"make_site: {header} has {len(rows)} buttons in the form this script reads, not 5")
    return rows


def check_words(module, descriptions, languages):
    """Every message the page's module says, and every button's words, is in every language: a
    source changed in the window's translations and not in the page fails the build, rather than
    leave the page in English."""
    said = re.findall(r"say\('([^']*)'", module.read_text(encoding="utf-8")) + descriptions
    missing = [(language, source) for source in said
               for language, messages in languages.items() if source not in messages]
    if not said or missing:
        sys.exit(f"make_site: the page says what the translations do not have: {missing}")


def font_licence(font, copyright_file):
    """The font's copyright notice, from the font itself, and the SIL Open Font License's text,
    from the font package's copyright file."""
    notice = font["name"].getDebugName(0)
    lines = copyright_file.read_text(encoding="utf-8").splitlines()
    # The licence's own paragraph, whose text follows it indented.
    start = next(i for i, line in enumerate(lines[:-1])
                 if line.startswith("License: SIL") and lines[i + 1].startswith(" "))
    licence = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        licence.append("" if line == " ." else line[1:])
    return (f"dicetally.woff2 is a subset of Noto Sans CJK JP Regular, to the characters of the "
            f"page.\n\n{notice}\n\n" + "\n".join(licence) + "\n")


def make_font(source, characters, out):
    """The Japanese face of `source` (a collection) cut down to `characters`, as WOFF2; the same
    bytes from the same input, so that the site's version does not change with the time."""
    options = subset.Options()
    options.font_number = 0  # Noto Sans CJK JP
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # with its copyright and licence
    font = subset.load_font(str(source), options)
    font.recalcTimestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    subset.save_font(font, str(out), options)
    return font


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--core", type=Path, required=True, help="the core's .js, its .wasm beside")
    parser.add_argument("--pages", type=Path, nargs="+", required=True)
    parser.add_argument("--translations", type=Path, nargs="+", required=True)
    parser.add_argument("--buttons", type=Path, required=True, help="the display's buttons.h")
    parser.add_argument("--icons", type=Path, nargs="+", required=True)
    parser.add_argument("--font", type=Path, required=True)
    parser.add_argument("--font-copyright", type=Path, required=True)
    parser.add_argument("--license", type=Path, required=True)
    args = parser.parse_args()

    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    pages = {page.name: page for page in args.pages}
    for name, page in pages.items():
        if not name.endswith(".in"):
            shutil.copyfile(page, out / name)
    shutil.copyfile(args.core, out / "dice_core.js")
    shutil.copyfile(args.core.with_suffix(".wasm"), out / "dice_core.wasm")
    for icon in args.icons:
        shutil.copyfile(icon, out / icon.name)

    buttons = buttons_of(args.buttons)
    page = pages["index.html.in"].read_text(encoding="utf-8")
    for number, (caption, _) in enumerate(buttons, start=1):
        page = page.replace(f"@CAPTION{number}@", caption)
    (out / "index.html").write_text(page, encoding="utf-8")

    languages = translations_of(args.translations)
    check_words(pages["dicetally.js"], [words for _, words in buttons], languages)
    (out / "words.js").write_text(
        "// The window's words in each language it has, made from its translations.\n"
        f"export const translations = {json.dumps(languages, ensure_ascii=False, indent=1)};\n",
        encoding="utf-8")

    # Every character the page can show: its own, every translation's, and the ASCII of the
    # status line and the percents.
    characters = set(chr(c) for c in range(0x20, 0x7F))
    characters |= set(page)
    characters |= set(json.dumps(languages, ensure_ascii=False))
    font = make_font(args.font, "".join(sorted(c for c in characters if c.isprintable())),
                     out / "dicetally.woff2")
    (out / "LICENSE-font.txt").write_text(font_licence(font, args.font_copyright),
                                          encoding="utf-8")
    shutil.copyfile(args.license, out / "LICENSE.txt")

    # What the service worker keeps: everything the page loads, the page itself as its folder.
    # Not the licences, nor the icons a browser fetches itself when it installs the page as an
    # app. Its version changes whenever any file of the site does.
    kept = sorted(path.name for path in out.iterdir()
                  if path.suffix not in (".txt", ".png") and path.name != "index.html")
    digest = hashlib.sha256()
    for name in sorted(path.name for path in out.iterdir()):
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = pages["sw.js.in"].read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + kept))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
