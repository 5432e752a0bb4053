"""What Orca, the screen reader, says while a blind pupil works the page in Firefox: from the
first button, which has the focus when the page opens, Space, Tab and Enter from button to button. On
reaching a button Orca must say its caption and what it does, and after every press the status
line that the page then shows, as the page's live region tells it. Orca's debug log holds every
line it speaks ("SPEECH OUTPUT: '...'").

In the desktop's language, English or Japanese, as LANG gives it to Orca and Firefox alike. Run
by orca_page_test.sh, which starts the X server, the buses, Orca, the site and Firefox, and hands
in the path of Orca's debug log.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi_window_test import STATUS, descendants, fail, pump  # noqa: E402
from gi.repository import Atspi  # noqa: E402
from orca_window_test import SPOKEN_IN, Speech, press_key  # noqa: E402

CAPTIONS = ["１回", "10回", "100回", "1000回", "RESET"]


def find_page(timeout=30):
    """The page's status line and buttons in Firefox's accessibility tree, once it has them."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != "Firefox":
                continue
            nodes = list(descendants(app))
            # The status line by its id, whatever its role: what Orca hears of it is the test.
            status = [n for n in nodes if (n.get_attributes() or {}).get("id") == "Label1"]
            buttons = {n.get_name(): n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON}
            if status and all(caption in buttons for caption in CAPTIONS):
                return status[0], buttons
        pump(0.2)
    fail("Firefox's accessibility tree shows no page with the status line and the five buttons")


def status_line(status):
    return Atspi.Text.get_text(status, 0, -1)


def main():
    spoken = SPOKEN_IN[os.environ.get("LANG", "en")[:2]]
    speech = Speech(sys.argv[1])
    status, _ = find_page()
    # The page opens with the focus on its first button, but Orca does not name it then:
    # Firefox moves the focus while the page loads, and Orca speaks the finished load alone.
    said = speech.since_start("the page opened", lambda said: any(
        line.startswith("Finished loading Form1") for line in said))
    print(f"ok: the page opened: Orca said {said}")
    presses = [(0, "space", "Space"), (1, "Return", "Enter"), (2, "space", "Space"),
               (3, "space", "Space"), (4, "Return", "Enter"), (3, None, None)]
    total, at = 0, 0
    for index, key, name in presses:
        while at != index:
            step = "Tab" if index > at else "shift+Tab"
            at += 1 if index > at else -1
            said = speech.after(press_key(step), f'{step} to "{CAPTIONS[at]}"', lambda said: any(
                CAPTIONS[at] in line for line in said) and any(
                    spoken["does"][at] in line for line in said))
            print(f'ok: {step} to "{CAPTIONS[at]}": Orca said {said}')
        if key is None:
            key, name = "space", "Space"
        rolls = [1, 10, 100, 1000, None][index]
        total = 0 if rolls is None else total + rolls
        how = f'{name} on "{CAPTIONS[index]}"'
        said = speech.after(press_key(key), f"after {how}, the status line", lambda said: any(
            STATUS.match(line) and int(STATUS.match(line).group(2)) == total for line in said))
        shown = status_line(status)
        if shown not in said:
            fail(f'after {how} the page shows "{shown}", but Orca said {said}')
        print(f"ok: {how}: Orca said {said}")


if __name__ == "__main__":
    main()
