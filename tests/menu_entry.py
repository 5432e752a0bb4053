"""The menu entry and the AppStream metainfo of an installed package: the entry read as a desktop
reads it, through GLib's own desktop-entry reader, and the metainfo as a software centre reads
it, through AppStream's own, in each language the program speaks; then the program started from
its menu entry as a menu starts it.

menu_entry.py ROOT: ROOT holds the package's files. The caller has put ROOT/usr/share on
XDG_DATA_DIRS and ROOT/usr/bin on PATH, where desktops look for the entry and its command.
Prints what it checked; exits non-zero on the first fault.
"""

import json
import os
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("AppStream", "1.0")
gi.require_version("Gio", "2.0")
from gi.repository import AppStream, Gio, GLib  # noqa: E402
from test_lib import fail, ok  # noqa: E402

ENTRY_ID = "dicetally.desktop"
ISO_CODES = pathlib.Path("/usr/share/iso-codes/json")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
TRANSLATIONS = pathlib.Path(__file__).resolve().parent.parent / "translations"

# What a desktop, or a software centre, shows of the program in each of these locales: its name
# in the menus, and a word of the locale's language that the entry's generic name, comment and
# keywords, and the metainfo's summary and description, each hold (None: those are the English
# ones). The regions and scripts are those the window itself takes each translation for.
DESKTOPS = [
    ("en_US", "Dice Tally", "die"),
    ("ja_JP", "サイコロ集計", "サイコロ"),
    ("pt_BR", "Contagem do Dado", "dado"),
    ("pt_PT", "Contagem do Dado", "dado"),
    ("zh_CN", "骰子计数", "骰子"),
    ("zh_SG", "骰子计数", "骰子"),
    ("fil_PH", "Bilang ng Dais", "dais"),
    ("tl_PH", "Bilang ng Dais", "dais"),
    ("es_ES", "Conteo del Dado", "dado"),
    ("es_MX", "Conteo del Dado", "dado"),
    ("vi_VN", "Đếm Xúc Xắc", "xúc xắc"),
    # Traditional Chinese has no translation yet: English, as in the window.
    ("zh_TW", "Dice Tally", None),
]


def iso_codes(standard, *fields):
    entries = json.loads((ISO_CODES / f"iso_{standard}.json").read_text())[standard]
    return {entry[field] for entry in entries for field in fields if field in entry}


# Languages by ISO 639 (two letters, or three), countries by ISO 3166, as locale names have them.
LANGUAGES = iso_codes("639-3", "alpha_2", "alpha_3") | iso_codes("639-2", "alpha_3", "bibliographic")
COUNTRIES = iso_codes("3166-1", "alpha_2")


def check_locale(locale, where):
    """A locale as desktop entries and AppStream name it: lang[_COUNTRY][.ENCODING][@MODIFIER]."""
    match = re.fullmatch(r"([a-z]{2,3})(?:_([A-Z]{2}))?(?:\.[\w-]+)?(?:@\w+)?", locale)
    if not match or match.group(1) not in LANGUAGES:
        fail(f"{where}: {locale!r} names no language of ISO 639")
    if match.group(2) and match.group(2) not in COUNTRIES:
        fail(f"{where}: {locale!r} names no country of ISO 3166")


def check_every_language():
    """Each language the program is translated into has its place above, in its own words."""
    for ts in sorted(TRANSLATIONS.glob("dicetally_*.ts")):
        language = ts.stem.removeprefix("dicetally_").split("_")[0]
        if not any(locale.split("_")[0] == language and word for locale, _, word in DESKTOPS):
            fail(f"{ts.name} translates the program, but no desktop in its language is checked")


def entry_in_language(language):
    """The menu entry, found by its id, as a desktop in `language` reads it."""
    os.environ["LANGUAGE"] = language
    entry = Gio.DesktopAppInfo.new(ENTRY_ID)
    if entry is None:
        fail(f"no desktop finds {ENTRY_ID}, or its Exec is no command on PATH")
    return entry


def check_entry(root):
    entry = entry_in_language("C")
    path = pathlib.Path(entry.get_filename()).resolve()
    if root not in path.parents:
        fail(f"{ENTRY_ID} is found at {path}, not among the package's files")
    ok(f"a desktop finds {ENTRY_ID} at {path.relative_to(root)}")

    if not entry.has_key("Terminal") or entry.get_boolean("Terminal"):
        fail("the entry does not say Terminal=false: a menu would open a terminal with the program")
    ok("Terminal=false")

    english = {
        "GenericName": entry.get_generic_name(),
        "Comment": entry.get_description(),
        "Keywords": ";".join(entry.get_keywords()),
    }
    keys = GLib.KeyFile()
    keys.load_from_file(str(path), GLib.KeyFileFlags.KEEP_TRANSLATIONS)
    for key in keys.get_keys("Desktop Entry")[0]:
        if "[" in key:
            check_locale(key[key.index("[") + 1 : -1], f"the entry's {key}")
    ok("every localized key of the entry names a real language")

    for locale, name, word in DESKTOPS:
        shown = entry_in_language(locale)
        if shown.get_name() != name:
            fail(f"a {locale} desktop's menu shows {shown.get_name()!r}, not {name!r}")
        texts = {
            "GenericName": shown.get_generic_name(),
            "Comment": shown.get_description(),
            "Keywords": ";".join(shown.get_keywords()),
        }
        for what, text in texts.items():
            if word is None:
                if text != english[what]:
                    fail(f"a {locale} desktop shows the entry's {what} as {text!r}, not in English")
            elif not text or word not in text.casefold():
                fail(f"a {locale} desktop shows the entry's {what} as {text!r}, without {word!r}")
    ok("a desktop's menu shows, in each of its languages: "
       + ", ".join(f"{locale} {name}" for locale, name, _ in DESKTOPS))


def component_in_language(path, locale):
    """The metainfo's component as a software centre in `locale` reads it, through AppStream."""
    metadata = AppStream.Metadata()
    metadata.set_locale(locale)
    metadata.parse_file(Gio.File.new_for_path(str(path)), AppStream.FormatKind.XML)
    return metadata.get_component()


def check_metainfo(root):
    path = root / "usr/share/metainfo/dicetally.metainfo.xml"
    component = ElementTree.parse(path).getroot()
    for element in component.iter():
        if XML_LANG in element.attrib:
            check_locale(element.attrib[XML_LANG], f"the metainfo's <{element.tag}>")
    ok("every translation in the metainfo names a real language")
    # A software centre shows the description in its language paragraph by paragraph: each
    # language has as many paragraphs as the English.
    paragraphs = component.findall("description/p")
    in_english = len([p for p in paragraphs if XML_LANG not in p.attrib])
    for language in {p.get(XML_LANG) for p in paragraphs} - {None}:
        count = len([p for p in paragraphs if p.get(XML_LANG) == language])
        if count != in_english:
            fail(f"the metainfo's description has {in_english} English paragraphs"
                 f" and {count} in {language}")
    english = component_in_language(path, "C")
    for locale, name, word in DESKTOPS:
        shown = component_in_language(path, locale)
        if shown.get_name() != name:
            fail(f"a {locale} software centre names the program {shown.get_name()!r}, not {name!r}")
        for what, text, in_english in [
            ("summary", shown.get_summary(), english.get_summary()),
            ("description", shown.get_description(), english.get_description()),
        ]:
            if word is None:
                if text != in_english:
                    fail(f"a {locale} software centre shows the metainfo's {what} as {text!r},"
                         " not in English")
            elif not text or word not in text.casefold():
                fail(f"a {locale} software centre shows the metainfo's {what} as {text!r},"
                     f" without {word!r}")
    ok("a software centre shows the metainfo's name, summary and description in each language")
    binaries = [element.text for element in component.findall("provides/binary")]
    if not binaries:
        fail("the metainfo provides no binary")
    for binary in binaries:
        command = root / "usr/bin" / binary
        if not (command.is_file() and os.access(command, os.X_OK)):
            fail(f"the metainfo's <binary>{binary}</binary> is no command the package ships")
    ok(f"the metainfo's binaries are shipped: {' '.join(binaries)}")


def launch():
    entry = entry_in_language("C")
    try:
        entry.launch([], None)
    except GLib.Error as error:
        fail(f"launching {ENTRY_ID}: {error.message}")
    ok(f"launched {ENTRY_ID} as a menu does")


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    check_every_language()
    check_entry(root)
    check_metainfo(root)
    launch()


main()
