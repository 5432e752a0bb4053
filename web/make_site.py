"""Makes the web page's site in one folder, as a web server hosts it, and as a browser opens it
from the folder itself: the page, with its captions, and its style, with the places, sizes and
colours of the design (display/design.h, printed as JSON by the build), its one script (the core,
the engine and the display compiled to WebAssembly, with the words from the Qt Linguist
translations in translations/ and the page's own code), the program's icons, the fonts cut down
to the characters the page can show (see FACES), with their licence, and the service worker with
the versioned list of everything it keeps offline.
Every file the page loads is named for its content, so that a version of the site is whole.

Run by the web build (web/CMakeLists.txt) with Debian's Python, which has fontTools and Brotli.
"""
import argparse
import base64
import hashlib
import json
import re
import shutil
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection


def translations_of(paths):
    """Every language's messages, English source to translation, from the .ts files: English is
    the sources themselves, unless a file of its own gives plural forms. A message with plural
    forms has a list of them; an unfinished translation is left out, so the page says it in
    English."""
    languages = {"en": {}}
    for path in paths:
        root = ElementTree.parse(path).getroot()
        # Named as the window names its translation: dicetally_<name>.ts, where the name is
        # the language's code, and its script's for Chinese (zh_Hans).
        language = Path(path).stem.removeprefix("dicetally_")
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


def design_style(design):
    """The design's places, sizes and colours (display/design.h, as the build prints it) as CSS
    custom properties, for the page's style to lay the form out with: --Label2-left and the like
    in the design's pixels, each coloured label's --Label2-background and --Label2-color, the
    form's --face and --text, and a dark scheme's."""
    light = [f"  --form-width: {design['client']['width']};",
             f"  --form-height: {design['client']['height']};",
             f"  --text-height: {design['textHeight']};",
             f"  --face: {design['form']['light']['face']};",
             f"  --text: {design['form']['light']['text']};"]
    dark = [f"    --face: {design['form']['dark']['face']};",
            f"    --text: {design['form']['dark']['text']};"]
    for name, control in design["controls"].items():
        light += [f"  --{name}-{side}: {control['box'][side]};"
                  for side in ("left", "top", "width", "height")]
        colors = control.get("colors")
        if colors:
            light += [f"  --{name}-background: {colors['background']};",
                      f"  --{name}-color: {colors['light']};"]
            dark.append(f"    --{name}-color: {colors['dark']};")
    return ("/* The design, written from display/design.h by make_site.py. */\n:root {\n" +
            "\n".join(light) + "\n}\n\n@media (prefers-color-scheme: dark) {\n  :root {\n" +
            "\n".join(dark) + "\n  }\n}\n\n")


def check_words(module, descriptions, languages):
    """Every message the page's module says, and every button's words, is in every language: a
    source changed in the translations and not in the page fails the build, rather than leave the
    page in English."""
    said = re.findall(r"say\('([^']*)'", module.read_text(encoding="utf-8")) + descriptions
    missing = [(language, source) for source in said
               for language, messages in languages.items() if source not in messages]
    if not said or missing:
        sys.exit(f"make_site: the page says what the translations do not have: {missing}")


def font_licence(faces, copyright_file):
    """Which face of the collection each of the page's fonts is cut from (`faces`: its file's
    name, its face's name and its font), the fonts' copyright notice, from the fonts themselves,
    and the SIL Open Font License's text, from the font package's copyright file."""
    notices = dict.fromkeys(font["name"].getDebugName(0) for _, _, font in faces)
    lines = copyright_file.read_text(encoding="utf-8").splitlines()
    # The licence's own paragraph, whose text follows it indented.
    start = next(i for i, line in enumerate(lines[:-1])
                 if line.startswith("License: SIL") and lines[i + 1].startswith(" "))
    licence = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        licence.append("" if line == " ." else line[1:])
    subsets = "".join(f"{name} is a subset of {face} Regular, to the characters of the page.\n"
                      for name, face, _ in faces)
    return subsets + "\n" + "\n".join(notices) + "\n\n" + "\n".join(licence) + "\n"


# The page's fonts, each a face of the Noto Sans CJK collection cut down to the characters it
# draws: its family in the page's style, the face, and the language whose words it draws. The
# first is every page's: the captions, which are Japanese and drawn in Japanese forms, the
# status line, the digits and percents, and the words of every language written in Latin
# letters, Vietnamese's with two marks among them. A language written in Chinese characters has
# a face of its own, in its own forms, which a browser fetches only for a page in that language
# (the page's style chooses the family by the page's language): Japanese words in Japanese forms,
# Simplified Chinese words in Simplified Chinese ones, where the same character is drawn
# otherwise (骰, 没, 清, 数).
FACES = [("dicetally", "Noto Sans CJK JP", None),
         ("dicetally-ja", "Noto Sans CJK JP", "ja"),
         ("dicetally-zh", "Noto Sans CJK SC", "zh_Hans")]


def face_number(collection, face):
    """The number of the face named `face` in the font collection `collection`."""
    for number, font in enumerate(TTCollection(str(collection)).fonts):
        if font["name"].getDebugName(4) == face:
            return number
    sys.exit(f"make_site: {collection} has no face {face}")


def face_characters(page, languages):
    """The characters each of FACES draws, by its family: every page's face, the page's own, the
    ASCII of the status line and the percents, and the words of the languages without a face of
    their own; a language's own face, its words but those drawn in Latin letters, and for a face
    of the same font as every page's, but those that that face has already."""
    ascii_ = set(chr(c) for c in range(0x20, 0x7F))
    own = {language for _, _, language in FACES if language}
    latin = ascii_ | {c for language, messages in languages.items() if language not in own
                      for c in json.dumps(messages, ensure_ascii=False)}
    shared = latin | set(page)
    characters = {}
    for family, face, language in FACES:
        if language is None:
            chosen = shared
        else:
            drawn = shared if face == FACES[0][1] else latin
            chosen = set(json.dumps(languages[language], ensure_ascii=False)) - drawn
        characters[family] = "".join(sorted(c for c in chosen if c.isprintable()))
    return characters


def unicode_range(characters):
    """`characters` as a CSS unicode-range, "U+3001, U+4E00-4E01"."""
    points = sorted(ord(c) for c in characters)
    spans = []
    for point in points:
        if spans and spans[-1][1] == point - 1:
            spans[-1][1] = point
        else:
            spans.append([point, point])
    return ", ".join(f"U+{first:X}" if first == last else f"U+{first:X}-{last:X}"
                     for first, last in spans)


def font_style(faces):
    """The @font-face rules of the page's fonts (`faces`: family, file name, characters): every
    page's face for any character, each language's for its own characters alone, so that a
    browser fetches it only for a page whose text has one of them."""
    rules = ["/* The page's fonts, written by make_site.py: faces of Noto Sans CJK cut down to the "
             "page's\n   characters (see LICENSE-font.txt). */\n"]
    for index, (family, name, characters) in enumerate(faces):
        ranges = "" if index == 0 else f"  unicode-range: {unicode_range(characters)};\n"
        rules.append(f'@font-face {{\n  font-family: "{family}";\n  src: url("{name}") '
                     f'format("woff2");\n{ranges}  font-display: block;\n}}\n')
    return "\n".join(rules) + "\n"


def make_font(source, number, characters, out):
    """Face `number` of `source` (a collection) cut down to `characters`, as WOFF2; the same
    bytes from the same input, so that the site's version does not change with the time."""
    options = subset.Options()
    options.font_number = number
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


def hashed(name, data):
    """`name` with the hash of its content `data` before its suffix, "dicetally.3f2a9c1b0d.css":
    a new content is a new address, which no cache, the browser's or the service worker's, can
    answer with the old one. The service worker (sw.js.in) tells these names by their 10 hex
    digits."""
    stem, dot, suffix = name.partition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}{dot}{suffix}"


def renamed(text, names, where, needed):
    """`text` with every quoted file name of `names` (name -> hashed name) in it replaced; each of
    `needed` must be there, or the page would load a name the site does not have."""
    for name, new in names.items():
        if name in needed and f'"{name}"' not in text:
            sys.exit(f'make_site: {where} does not name "{name}"')
        text = text.replace(f'"{name}"', f'"{new}"')
    return text


# The page's language, set from the head, before the browser reads the page's body: Firefox
# tells a screen reader each element's language as the page had it when its body was read,
# and never a change of the page's own after that. A classic script of its own, as small as
# that, as the page's big one is read only after the body (defer): language_choice.js, and its
# choice for the browser's languages among the names of the translations that have a plural rule
# (language_names()). The choice is made here alone, and the page's script takes it from
# PAGE_LANGUAGE: a const at the top of a classic script is in the scope that the page's later
# classic scripts share, so the deferred one sees it, and, unlike a property of window, nothing
# can set it again.
LANGUAGE_SCRIPT = """\
// The page's language, made by make_site.py: language_choice.js, then its choice for the
// browser's languages among the translations' names, as html's lang and, for the page's script,
// as PAGE_LANGUAGE.
const PAGE_LANGUAGE = (() => {{
'use strict';
const names = {names};
{language_choice}
const language = chooseLanguage(navigator.languages ?? [navigator.language], names);
document.documentElement.lang = languageTag(language);
return language;
}})();
"""


def language_names(languages, words_rules):
    """The names of the translations of `languages` that the page can speak: those that the
    page's words have a plural rule for, the keys of PLURAL_FORMS in words_rules.js
    (`words_rules`: its text), each at the start of a line, quoted or not, however indented; a
    translation without one is never chosen."""
    table = re.search(r"^const PLURAL_FORMS = \{\s*$(.*?)^\};", words_rules, re.M | re.S)
    rules = [key for _, key in re.findall(r"""^\s*(['"]?)(\w+)\1\s*:""", table.group(1), re.M)
             ] if table else []
    if "en" not in rules:
        sys.exit("make_site: words_rules.js has no PLURAL_FORMS with a rule for English")
    return [language for language in languages if language in rules]


# The page's one script: a classic script, not a module, so that the page works opened from its
# file too, where a browser loads no module. The core, its WebAssembly as text, the words and the
# page's own code, in one function's scope, in this order.
PAGE_SCRIPT = """\
// The page's script, made by make_site.py: the core (the engine and the display compiled to
// WebAssembly, by emscripten), the core's WebAssembly in base64, the window's words, then
// tool_tips.js, words_rules.js and dicetally.js, which speaks the language that language.js
// chose (PAGE_LANGUAGE).
(async () => {{
'use strict';
{core}
const CORE_WASM = '{wasm}';
const translations = {words};
{tool_tips}
{words_rules}
{page}
}})();
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--core", type=Path, required=True, help="the core's .js, its .wasm beside")
    parser.add_argument("--pages", type=Path, nargs="+", required=True)
    parser.add_argument("--translations", type=Path, nargs="+", required=True)
    parser.add_argument("--design", type=Path, required=True,
                        help="the design and the buttons' table, as JSON")
    parser.add_argument("--icons", type=Path, nargs="+", required=True)
    parser.add_argument("--font", type=Path, required=True)
    parser.add_argument("--font-copyright", type=Path, required=True)
    parser.add_argument("--license", type=Path, required=True)
    args = parser.parse_args()

    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    pages = {page.name: page for page in args.pages}
    # Each file the page loads goes under a name made of its content (see hashed()); the site's
    # entry points, index.html, sw.js and manifest.webmanifest, and the licences keep theirs.
    names = {}

    def write(name, data):
        names[name] = hashed(name, data)
        (out / names[name]).write_bytes(data)

    for icon in args.icons:
        write(icon.name, icon.read_bytes())

    design = json.loads(args.design.read_text(encoding="utf-8"))
    buttons = design["buttons"]
    page = pages["index.html.in"].read_text(encoding="utf-8")
    for number, button in enumerate(buttons, start=1):
        page = page.replace(f"@CAPTION{number}@", button["caption"])

    languages = translations_of(args.translations)
    descriptions = [button["description"] for button in buttons]
    check_words(pages["words_rules.js"], descriptions, languages)
    words = json.dumps(languages, ensure_ascii=False, indent=1)

    # Every character the page can show, each in one of the page's fonts.
    characters = face_characters(page, languages)
    faces = []
    font_file = out / "font.woff2"
    for family, face, _ in FACES:
        font = make_font(args.font, face_number(args.font, face), characters[family], font_file)
        write(f"{family}.woff2", font_file.read_bytes())
        font_file.unlink()
        faces.append((names[f"{family}.woff2"], face, font))
    (out / "LICENSE-font.txt").write_text(font_licence(faces, args.font_copyright),
                                          encoding="utf-8")
    shutil.copyfile(args.license, out / "LICENSE.txt")

    style = (font_style([(family, names[f"{family}.woff2"], characters[family])
                         for family, _, _ in FACES]) +
             design_style(design) + pages["dicetally.css"].read_text(encoding="utf-8"))
    write("dicetally.css", style.encode())
    script = PAGE_SCRIPT.format(
        core=args.core.read_text(encoding="utf-8"),
        wasm=base64.b64encode(args.core.with_suffix(".wasm").read_bytes()).decode(),
        words=words,
        tool_tips=pages["tool_tips.js"].read_text(encoding="utf-8"),
        words_rules=pages["words_rules.js"].read_text(encoding="utf-8"),
        page=pages["dicetally.js"].read_text(encoding="utf-8"))
    write("dicetally.js", script.encode())
    language_script = LANGUAGE_SCRIPT.format(
        names=json.dumps(language_names(languages,
                                        pages["words_rules.js"].read_text(encoding="utf-8"))),
        language_choice=pages["language_choice.js"].read_text(encoding="utf-8"))
    write("language.js", language_script.encode())

    manifest = json.loads(pages["manifest.webmanifest"].read_text(encoding="utf-8"))
    for icon in manifest["icons"]:
        icon["src"] = names[icon["src"]]
    (out / "manifest.webmanifest").write_text(
        json.dumps(manifest, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
    page = renamed(page, names, "index.html.in",
                   ["dicetally.css", "language.js", "dicetally.js", "dicetally.svg",
                    "dicetally-180.png"])
    (out / "index.html").write_text(page, encoding="utf-8")

    # What the service worker keeps: everything the page loads, the page itself as its folder.
    # Not the licences, nor the icons a browser fetches itself when it installs the page as an
    # app. Its version is the hash of every file's content, and of the worker's own, so that
    # any change to any file makes a new version, index.html's and the manifest's too, whose
    # names stay.
    kept = sorted(path.name for path in out.iterdir()
                  if path.suffix not in (".txt", ".png") and path.name != "index.html")
    worker = pages["sw.js.in"].read_text(encoding="utf-8")
    digest = hashlib.sha256(worker.encode())
    for name in sorted(path.name for path in out.iterdir()):
        digest.update(hashlib.sha256((out / name).read_bytes()).digest())
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + kept))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
