"""What the Python tests share: `fail` and `ok`, the lines a test prints, and the words the
tests expect of the window's buttons, their own, written here once for every test that checks
them rather than read from the program."""

import sys

# What Button1 to Button5 do, in each language the program speaks: each button's tooltip and
# its accessible description.
WHAT_BUTTONS_DO = {
    "en": ["Roll the die once", "Roll the die 10 times", "Roll the die 100 times",
           "Roll the die 1000 times", "Set every count to zero"],
    "ja": ["サイコロを1回振る", "サイコロを10回振る", "サイコロを100回振る",
           "サイコロを1000回振る", "すべての回数を0に戻す"],
}


def fail(message):
    """Ends the test, saying what went wrong."""
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}")
