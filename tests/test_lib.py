"""What the Python tests share: `fail` and `ok`, the lines a test prints, and the words the
tests expect of the window's buttons, their own, written here once for every test that checks
them rather than read from the program."""

import json
import sys
from pathlib import Path

# What Button1 to Button5 do, in each language the program speaks: each button's tooltip and
# its accessible description, from the tests' one table of them.
WHAT_BUTTONS_DO = {language: words for language, words in json.loads(
    (Path(__file__).parent / "button_words.json").read_text(encoding="utf-8")).items()
    if language != "_"}


def fail(message):
    """Ends the test, saying what went wrong."""
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}")
