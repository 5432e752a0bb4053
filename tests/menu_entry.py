"""The menu entry and the AppStream metainfo of an installed package, read as a desktop reads
them, through GLib's own desktop-entry reader, and then the program started from its menu entry
as a menu starts it.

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

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
from test_lib import fail, ok  # noqa: E402

ENTRY_ID = "dicetally.desktop"
ISO_CODES = pathlib.Path("/usr/share/iso-codes/json")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff]")  # kana and the common ideographs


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

    keys = GLib.KeyFile()
    keys.load_from_file(str(path), GLib.KeyFileFlags.KEEP_TRANSLATIONS)
    for key in keys.get_keys("Desktop Entry")[0]:
        if "[" in key:
            check_locale(key[key.index("[") + 1 : -1], f"the entry's {key}")
    ok("every localized key of the entry names a real language")

    japanese = entry_in_language("ja_JP")
    for what, english, shown in [
        ("Name", entry.get_name(), japanese.get_name()),
        ("GenericName", entry.get_generic_name(), japanese.get_generic_name()),
        ("Comment", entry.get_description(), japanese.get_description()),
        ("Keywords", " ".join(entry.get_keywords()), " ".join(japanese.get_keywords())),
    ]:
        if not shown or shown == english or not JAPANESE.search(shown):
            fail(f"a Japanese desktop shows the entry's {what} as {shown!r}")
    ok(f"a Japanese desktop's menu shows {japanese.get_name()}")


def check_metainfo(root):
    path = root / "usr/share/metainfo/dicetally.metainfo.xml"
    component = ElementTree.parse(path).getroot()
    for element in component.iter():
        if XML_LANG in element.attrib:
            check_locale(element.attrib[XML_LANG], f"the metainfo's <{element.tag}>")
    ok("every translation in the metainfo names a real language")
    for tag in ("name", "summary"):
        if component.find(f"{tag}[@{XML_LANG}='ja']") is None:
            fail(f"the metainfo has no Japanese <{tag}>")
    # A software centre shows the description in the desktop's language paragraph by paragraph:
    # each English one has its Japanese one.
    paragraphs = component.findall("description/p")
    english = [p for p in paragraphs if XML_LANG not in p.attrib]
    japanese = [p for p in paragraphs if p.get(XML_LANG) == "ja" and JAPANESE.search(p.text or "")]
    if not english or len(japanese) != len(english):
        fail(f"the metainfo's description has {len(english)} English paragraphs"
             f" and {len(japanese)} Japanese ones")
    ok("the metainfo has a Japanese name, summary and description")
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
    check_entry(root)
    check_metainfo(root)
    launch()


main()
