"""Each language's manual names the program's menu entries as the menus of that language do: its
Linux manual page (packaging/manual/TAG/dicetally.1) the program's name in a desktop's menus, and
its Windows manual (windows.man) the Start-menu entries that the installer makes in that language,
the program's and the manual's own, and the program's entry in Settings, Apps, which is English.
Each page is read as its reader sees it, made by mandoc with the window's sections it takes in
(".so window.man"), its words joined by single spaces.

manual_names_test.py SOURCE: SOURCE is the program's source. Every language's folder of the manual
is checked; with no such folder, there is nothing to check, and it exits 77 (skipped).
"""

import html
import pathlib
import re
import subprocess
import sys

from test_lib import fail, ok

# By the tag of translations/ and of the manual's folder: the program's name in a desktop's menus,
# and the Start-menu entries of the program and its manual on Windows. NSIS has no Filipino: a
# Filipino Windows gets the English installer, with English entries.
MENUS = {
    "en": ("Dice Tally", ["Dice Tally", "Dice Tally manual"]),
    "ja": ("サイコロ集計", ["サイコロ集計", "サイコロ集計 説明書"]),
    "pt": ("Contagem do Dado", ["Contagem do Dado", "Contagem do Dado (manual)"]),
    "zh_Hans": ("骰子计数", ["骰子计数", "骰子计数 说明书"]),
    "fil": ("Bilang ng Dais", ["Dice Tally", "Dice Tally manual"]),
    "es": ("Conteo del Dado", ["Conteo del Dado", "Conteo del Dado (manual)"]),
    "vi": ("Đếm Xúc Xắc", ["Đếm Xúc Xắc", "Đếm Xúc Xắc (hướng dẫn)"]),
}
# The program's entry in Windows' Settings, Apps, by which a Windows page tells how to remove it:
# the installer writes it in English whatever its language (CPACK_NSIS_DISPLAY_NAME).
INSTALLED_PROGRAM = "Dice Tally"


def words_of(page):
    """The page's text as mandoc makes it, run in the page's folder, where ".so" finds its files."""
    made = subprocess.run(["mandoc", "-T", "html", "-K", "utf-8", page.name], cwd=page.parent,
                          capture_output=True, text=True, encoding="utf-8")
    if made.returncode != 0:
        fail(f"mandoc cannot read {page}: {made.stderr.strip()}")
    body = made.stdout.split("<body>", 1)[-1]
    return " ".join(html.unescape(re.sub(r"<[^>]*>", " ", body)).split())


def main():
    manual = pathlib.Path(sys.argv[1]) / "packaging/manual"
    folders = sorted(folder for folder in manual.iterdir() if folder.is_dir())
    if not folders:
        print(f"skipped: {manual} has no manual in a language's folder")
        sys.exit(77)
    for folder in folders:
        if folder.name not in MENUS:
            fail(f"{folder} is the manual of a language whose menus this test does not know")
        desktop_name, start_menu = MENUS[folder.name]
        for page, names, where in [("dicetally.1", [desktop_name], "a desktop's menus"),
                                   ("windows.man", start_menu, "the Start menu"),
                                   ("windows.man", [INSTALLED_PROGRAM], "Settings, Apps")]:
            path = folder / page
            if not path.is_file():
                fail(f"{folder} has no {page}")
            words = words_of(path)
            for name in names:
                if name not in words:
                    fail(f"{path.relative_to(manual)} does not name {name!r},"
                         f" as it stands in {where}")
        ok(f"the {folder.name} manual names {desktop_name} as a desktop's menus do, and "
           + " and ".join(start_menu) + " as the Start menu does, and "
           + f"{INSTALLED_PROGRAM} as Settings, Apps does")


main()
