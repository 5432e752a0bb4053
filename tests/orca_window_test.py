"""What Orca, the screen reader, says while a blind user works the window: Tab to each button,
then Space, Return and the keypad's Enter to press it; at the end a mouse click and a press
through AT-SPI. On reaching a button Orca must say what it does, and after every press the
status line that the window then shows, as a notification. Orca's debug log holds every line it
speaks ("SPEECH OUTPUT: '...'"), so nothing needs a sound device.

Run by orca_window_test.sh, which starts the X server, the buses, Orca and the program, and
hands in the path of Orca's debug log.
"""
import re
import subprocess
import sys
import time

from atspi_window_test import STATUS, Window, fail, find_window
from gi.repository import Atspi

BUTTONS = [  # caption, what Orca says it does, rolls (None: reset)
    ("１回", "Roll the die once", 1),
    ("10回", "Roll the die 10 times", 10),
    ("100回", "Roll the die 100 times", 100),
    ("1000回", "Roll the die 1000 times", 1000),
    ("RESET", "Set every count to zero", None),
]
KEYS = {"space": "Space", "Return": "Return", "KP_Enter": "Enter"}
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}$")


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


def notifications(said):
    return [line for line in said if line.startswith("notification ")]


def says_the_button(caption, description):
    # The focused button, then what it does.
    return lambda said: any(f"{caption} push button" in line for line in said) and any(
        description in line for line in said)


def check_announced(window, speech, action, how, total):
    """After `action` presses a button, Orca says the status line the window then shows."""
    said = speech.after(action, f'after {how}, no notification', notifications)
    status = window.status_line()
    shown = STATUS.match(status)
    if not shown or int(shown.group(2)) != total:
        fail(f'after {how} the window shows "{status}", not {total} rolls')
    if notifications(said)[0] != f"notification {status}.":
        fail(f'after {how} the window shows "{status}", but Orca said {said}')
    print(f"ok: {how}: Orca said {said}")


def main():
    speech = Speech(sys.argv[1])
    # The window opens with the focus on its first button.
    said = speech.since_start("the window opened", says_the_button(*BUTTONS[0][:2]))
    print(f"ok: the window opened: Orca said {said}")
    window = Window(find_window(20))
    total = 0
    for index, (caption, description, rolls) in enumerate(BUTTONS):
        if index > 0:
            said = speech.after(press_key("Tab"), f'Tab to "{caption}"',
                                says_the_button(caption, description))
            print(f'ok: Tab to "{caption}": Orca said {said}')
        for key, name in KEYS.items():
            total = 0 if rolls is None else total + rolls
            check_announced(window, speech, press_key(key), f'{name} on "{caption}"', total)

    # A mouse click on "10回", and a press of "100回" through its AT-SPI action.
    extents = window.buttons["10回"].get_extents(Atspi.CoordType.SCREEN)
    click = ["xdotool", "mousemove", str(extents.x + extents.width // 2),
             str(extents.y + extents.height // 2), "click", "1"]
    check_announced(window, speech, lambda: subprocess.run(click, check=True),
                    'a click on "10回"', 10)
    check_announced(window, speech, lambda: window.press("100回"),
                    'the AT-SPI action of "100回"', 110)


if __name__ == "__main__":
    main()
