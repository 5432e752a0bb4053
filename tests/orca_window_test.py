"""What Orca, the screen reader, says while a blind user works the window: Tab to each button,
then Space, Return and the keypad's Enter to press it; then a mouse click and a press through
AT-SPI; at the end a thousand rolls read back through Orca's flat review. On reaching a button
Orca must say what it does, after every press the status line that the window then shows, as a
notification, and in review each bar's face and share, which must be the exact shares of the
counts it speaks. Orca's debug log holds every line it speaks ("SPEECH OUTPUT: '...'"), so
nothing needs a sound device.

In the desktop's language, as LANG gives it to Orca and the program alike: each language the
program speaks has its row of Orca's words in SPOKEN_IN.
Run by orca_window_test.sh, which starts the X server, the buses, Orca and the program, and
hands in the path of Orca's debug log.
"""
import math
import os
import re
import subprocess
import sys
import time
from fractions import Fraction

from atspi_window_test import STATUS, Window, find_window
from gi.repository import Atspi
from test_lib import WHAT_BUTTONS_DO, fail

CAPTIONS = ["１回", "10回", "100回", "1000回", "RESET"]
ROLLS = [1, 10, 100, 1000, None]  # None: reset
# What Orca says on each desktop, by its language as LANG names it: what each button does (the
# row of WHAT_BUTTONS_DO), the desktop's words for the roles Orca names (AT-SPI's own
# translations; English where it has none), and a bar's name after a thousand rolls, its face,
# percent, count and total in braces. On the page, "lang" is the language the page marks its
# words with, which Orca finds in their text attributes, and "loaded" what Orca says when the
# browser has loaded it (Orca's own translations).
SPOKEN_IN = {
    "en_US": {"does": "en", "push button": "push button", "label": "label",
              "notification": "notification", "lang": "en", "loaded": "Finished loading Form1.",
              "bar": "Face {face}: {percent}%, {count} of {total} rolls"},
    "ja_JP": {"does": "ja", "push button": "プッシュボタン", "label": "ラベル",
              "notification": "通知", "lang": "ja", "loaded": "Finished loading Form1.",
              "bar": "{face}の目：{percent}%、{total}回中{count}回"},
    "pt_BR": {"does": "pt", "push button": "botão de apertar", "label": "rótulo",
              "notification": "notificação", "lang": "pt-BR",
              "loaded": "Carregamento de Form1 concluído.",
              "bar": "Face {face}: {percent}%, {count} de {total} jogadas"},
    "zh_CN": {"does": "zh_Hans", "push button": "按钮", "label": "标签",
              "notification": "通知", "lang": "zh-CN", "loaded": "载入 Form1 完成。",
              "bar": "{face}点：{percent}%，{total}次中{count}次"},
    "fil_PH": {"does": "fil", "push button": "push button", "label": "label",
               "notification": "notification", "lang": "fil",
               "loaded": "Finished loading Form1.",
               "bar": "Panig {face}: {percent}%, {count} sa {total} hagis"},
    "es_ES": {"does": "es", "push button": "botón de pulsación", "label": "etiqueta",
              "notification": "notificación", "lang": "es",
              "loaded": "Fin de la carga de Form1.",
              "bar": "Cara {face}: {percent}%, {count} de {total} tiradas"},
    "vi_VN": {"does": "vi", "push button": "nút bấm", "label": "nhãn",
              "notification": "thông báo", "lang": "vi", "loaded": "Hoàn tất nạp Form1.",
              "bar": "Mặt {face}: {percent}%, {count} trên {total} lần tung"},
}


def spoken_on_this_desktop():
    """What Orca says on the desktop LANG names (en_US.UTF-8 unless set): the row of SPOKEN_IN,
    with "does", what each button does, in its words, "bar name", a bar's name up to its share,
    with {} for the face, and "bar", which reads a line as a bar's (face, percent, count,
    total), or None."""
    language = os.environ.get("LANG", "en_US.UTF-8").split(".")[0]
    if language not in SPOKEN_IN:
        fail(f"no words of Orca's on a desktop of {language} in SPOKEN_IN")
    spoken = dict(SPOKEN_IN[language])
    spoken["does"] = WHAT_BUTTONS_DO[spoken["does"]]
    groups = {"face": "[1-6]", "percent": r"\d+", "count": r"\d+", "total": r"\d+"}
    pattern = re.escape(spoken["bar"])
    for group, digits in groups.items():
        pattern = pattern.replace(re.escape("{" + group + "}"), f"(?P<{group}>{digits})")
    bar = re.compile(f"^{pattern}$")

    def read_bar(line):
        matched = bar.match(line)
        return tuple(int(matched.group(g)) for g in groups) if matched else None
    spoken["bar name"] = spoken["bar"].split("{percent}")[0].replace("{face}", "{}")
    spoken["bar"] = read_bar
    return spoken


KEYS = {"space": "Space", "Return": "Return", "KP_Enter": "Enter"}
# Orca's commands in its laptop layout, with Caps Lock as its modifier, from its own key map
# (orca/laptop_keyboardmap.py): flat review on and off, to its top line, the previous and the
# next line, and the object under review spoken as where-am-I speaks one.
FLAT_REVIEW = "Caps_Lock+p"
REVIEW_HOME = "Caps_Lock+ctrl+u"
REVIEW_PREVIOUS_LINE = "Caps_Lock+u"
REVIEW_NEXT_LINE = "Caps_Lock+o"
REVIEW_OBJECT = "Caps_Lock+ctrl+k"
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\[?\{.*\}\]?$")


def x87(value):
    """A non-negative rational rounded to the nearest number with a 64-bit significand, ties to
    even, as x87 extended precision rounds every result."""
    if value == 0:
        return value
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    scale = Fraction(2) ** (63 - exponent)
    while value * scale >= 2 ** 64:
        scale /= 2
    while value * scale < 2 ** 63:
        scale *= 2
    return Fraction(round(value * scale)) / scale  # Fraction's round() takes ties to even


def x87_percent(count, total):
    """A bar's whole percent as the program's design computes it in x87 extended precision: the
    share rounded, times 100 rounded, then truncated."""
    return math.floor(x87(x87(Fraction(count, total)) * 100))


class Speech:
    """The lines Orca speaks, read from its debug log as it writes them."""

    def __init__(self, path):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.heard = []

    def _read(self):
        text = self.partial + self.log.read()
        *lines, self.partial = text.split("\n")
        for line in lines:
            spoken = SPOKEN.search(line)
            if spoken:
                self.heard.append(spoken.group(1))
            else:
                self._other(line)

    def _other(self, line):
        """A line of the log that is not speech: nothing to this reader."""

    def after(self, action, what, done):
        """Runs `action`, then waits until what Orca says from then on holds `done`."""
        self._read()
        start = len(self.heard)
        action()
        return self._wait(start, what, done)

    def since_start(self, what, done):
        """Waits until all Orca has said holds `done`."""
        return self._wait(0, what, done)

    def _wait(self, start, what, done, timeout=20):
        """What Orca has said since its `start`th line, once it holds `done`; fails naming it
        if it does not within `timeout` seconds."""
        end = time.monotonic() + timeout
        while True:
            self._read()
            said = self.heard[start:]
            if done(said):
                return said
            if time.monotonic() > end:
                fail(f"{what}: Orca said {said}")
            time.sleep(0.05)


def press_key(key):
    return lambda: subprocess.run(["xdotool", "key", key], check=True)


def notifications(spoken):
    """What of the lines Orca said were notifications."""
    return lambda said: [line for line in said if line.startswith(spoken["notification"] + " ")]


def says_the_button(spoken, index):
    # The focused button, then what it does.
    caption, description = CAPTIONS[index], spoken["does"][index]
    button = f"{caption} {spoken['push button']}"
    return lambda said: any(button in line for line in said) and any(
        description in line for line in said)


def check_announced(window, speech, spoken, action, how, total):
    """After `action` presses a button, Orca says the status line the window then shows."""
    said = speech.after(action, f'after {how}, no notification', notifications(spoken))
    status = window.status_line()
    shown = STATUS.match(status)
    if not shown or int(shown.group(2)) != total:
        fail(f'after {how} the window shows "{status}", not {total} rolls')
    if notifications(spoken)(said)[0] != f"{spoken['notification']} {status}.":
        fail(f'after {how} the window shows "{status}", but Orca said {said}')
    print(f"ok: {how}: Orca said {said}")


def check_oracle():
    """The x87 shares where extended precision lands below the exact one, and where double
    precision would land lower still."""
    cases = {(53, 100): 52, (59, 100): 58, (29, 100): 29, (29, 50): 58, (1, 3): 33, (2, 3): 66,
             (1, 6): 16, (1, 1): 100, (0, 7): 0}
    wrong = {case: x87_percent(*case) for case, percent in cases.items()
             if x87_percent(*case) != percent}
    if wrong:
        fail(f"the test's own x87 shares are wrong: {wrong}")


def review_bars(speech, spoken):
    """After a thousand rolls since a reset, Orca's flat review from the top: the status line,
    the chart, the six bars, the buttons. Each bar's line names its face and its share of the
    rolls, which must agree with the status line and be the exact shares of the counts. Then the
    bar of face 3 reviewed as an object, as where-am-I presents one: its name and its role."""
    speech.after(press_key(FLAT_REVIEW), "flat review", lambda said: len(said) >= 1)
    said = speech.after(press_key(REVIEW_HOME), "the top line in flat review",
                        lambda said: any(STATUS.match(line) for line in said))
    status = next(line for line in said if STATUS.match(line))
    face, total, times = (int(g) for g in STATUS.match(status).groups())
    lines = []
    while not any("RESET" in line for line in lines):  # the buttons, the last line
        if len(lines) > 10:
            fail(f"flat review did not reach the buttons: Orca said {lines}")
        lines += speech.after(press_key(REVIEW_NEXT_LINE), "the next line in flat review",
                              lambda said: len(said) >= 1)
    bars = [line for line in lines if spoken["bar"](line)]
    print(f"ok: flat review after {total} rolls: Orca said {[status] + lines}")
    faces = [spoken["bar"](line) for line in bars]
    if [bar[0] for bar in faces] != [1, 2, 3, 4, 5, 6]:
        fail(f'flat review read the bars {bars}, not faces 1 to 6 in order')
    for (bar, percent, count, of), line in zip(faces, bars):
        if of != total:
            fail(f'Orca read "{line}", but the status line "{status}"')
        if percent != x87_percent(count, total):
            fail(f'Orca read "{line}": {count} of {total} is {x87_percent(count, total)}%')
    counts = {bar[0]: bar[2] for bar in faces}
    if sum(counts.values()) != total or counts[face] != times:
        fail(f'Orca read the bars {bars}, which do not add up to the status line "{status}"')
    print(f"ok: the six shares add up to {total} rolls, each the exact share of its count")

    third = bars[2]
    while True:
        said = speech.after(press_key(REVIEW_PREVIOUS_LINE), "the previous line in flat review",
                            lambda said: len(said) >= 1)
        if said[-1] == third:
            break
        if not spoken["bar"](said[-1]) and said[-1] != lines[-1]:
            fail(f'flat review went up past the bars to "{said[-1]}"')
    said = speech.after(press_key(REVIEW_OBJECT), "the bar of face 3 as an object",
                        lambda said: len(said) >= 1)
    if said != [f"{third} {spoken['label']}."]:
        fail(f'on the bar of face 3 ("{third}") Orca said {said}')
    print(f"ok: the bar of face 3 as an object: Orca said {said}")
    speech.after(press_key(FLAT_REVIEW), "leaving flat review", lambda said: len(said) >= 1)


def main():
    check_oracle()
    spoken = spoken_on_this_desktop()
    speech = Speech(sys.argv[1])
    # The window opens with the focus on its first button.
    said = speech.since_start("the window opened", says_the_button(spoken, 0))
    print(f"ok: the window opened: Orca said {said}")
    window = Window(find_window(20), spoken["bar name"])
    total = 0
    for index, (caption, rolls) in enumerate(zip(CAPTIONS, ROLLS)):
        if index > 0:
            said = speech.after(press_key("Tab"), f'Tab to "{caption}"',
                                says_the_button(spoken, index))
            print(f'ok: Tab to "{caption}": Orca said {said}')
        for key, name in KEYS.items():
            total = 0 if rolls is None else total + rolls
            check_announced(window, speech, spoken, press_key(key), f'{name} on "{caption}"',
                            total)

    # A mouse click on "10回", and a press of "100回" through its AT-SPI action.
    extents = window.buttons["10回"].get_extents(Atspi.CoordType.SCREEN)
    click = ["xdotool", "mousemove", str(extents.x + extents.width // 2),
             str(extents.y + extents.height // 2), "click", "1"]
    check_announced(window, speech, spoken, lambda: subprocess.run(click, check=True),
                    'a click on "10回"', 10)
    check_announced(window, speech, spoken, lambda: window.press("100回"),
                    'the AT-SPI action of "100回"', 110)

    # A thousand rolls since a reset, read back in flat review.
    check_announced(window, speech, spoken, lambda: window.press("RESET"),
                    'the AT-SPI action of "RESET"', 0)
    check_announced(window, speech, spoken, lambda: window.press("1000回"),
                    'the AT-SPI action of "1000回"', 1000)
    review_bars(speech, spoken)


if __name__ == "__main__":
    main()
