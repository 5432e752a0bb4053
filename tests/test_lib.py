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
    "pt": ["Jogar o dado uma vez", "Jogar o dado 10 vezes", "Jogar o dado 100 vezes",
           "Jogar o dado 1000 vezes", "Zerar todas as contagens"],
    "zh_Hans": ["掷一次骰子", "掷10次骰子", "掷100次骰子", "掷1000次骰子", "把所有次数清零"],
    "fil": ["Ihagis ang dais nang isang beses", "Ihagis ang dais nang 10 beses",
            "Ihagis ang dais nang 100 beses", "Ihagis ang dais nang 1000 beses",
            "Gawing zero ang lahat ng bilang"],
    "es": ["Tirar el dado una vez", "Tirar el dado 10 veces", "Tirar el dado 100 veces",
           "Tirar el dado 1000 veces", "Poner a cero todas las cuentas"],
    "vi": ["Tung xúc xắc một lần", "Tung xúc xắc 10 lần", "Tung xúc xắc 100 lần",
           "Tung xúc xắc 1000 lần", "Đưa mọi số lần về 0"],
}


def fail(message):
    """Ends the test, saying what went wrong."""
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}")
