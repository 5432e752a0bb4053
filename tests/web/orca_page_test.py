"""What Orca, the screen reader, says while a blind pupil works the page in Firefox or Chromium:
from the first button, which has the focus when the page opens, Space, Tab and Enter from button
to button, RESET four times in a row; then up the page in browse mode to the status line. On
reaching a button Orca must say its caption and what it does; after every press, once, the status
line that the page then shows, as the page's live region tells it, a press that shows the same
line again included; and on arriving at the status line in browse mode, its text, which a pupil
who missed an announcement reads there. Orca's debug log holds every line it speaks ("SPEECH
OUTPUT: '...'").

In the desktop's language, English or Japanese, as LANG gives it to Orca and the browser alike.
Run by orca_page_test.sh, which starts the X server, the buses, Orca, the site and the browser,
and hands in the browser (firefox or chromium) and the path of Orca's debug log.
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi_window_test import STATUS, descendants, fail, pump  # noqa: E402
from gi.repository import Atspi  # noqa: E402
from orca_window_test import Speech, press_key, spoken_on_this_desktop  # noqa: E402

CAPTIONS = ["１回", "10回", "100回", "1000回", "RESET"]
# The browser's name as an application on the accessibility bus.
APPLICATIONS = {"firefox": "Firefox", "chromium": "Chromium"}
# What Orca's debug log says, besides its speech, when it has spoken the last of the live region
# messages it holds, and when it has done with an event (a page's load, read through to its end
# where Orca reads a page on loading it).
DRAINED = "LIVE REGIONS: messages in queue: 0"
HANDLED = "^^^^^ PROCESS OBJECT EVENT "
# The language Orca finds for what it is about to say of an object of the page, from the text
# attributes the browser gives it: the language and its region, or the rest of the tag, apart.
# Orca 43 writes it in its log but speaks in the voice of its settings whatever it is; a
# screen reader that changes its voice with the language chooses by it.
LANGUAGE = re.compile(r"SPEECH GENERATOR: \S+ voice requested with language='([^']*)', "
                      r"dialect='([^']*)'$")
# The languages of the words that are the same in every language of the page: the captions'
# Japanese, and the English of the status line, "Probability" and "RESET".
CAPTION_LANGUAGES = ["ja", "ja", "ja", "ja", "en"]
ENGLISH = "en"


class PageSpeech(Speech):
    """What Orca says, as Speech has it, with the points in it where Orca had no live region
    message left to speak and where it had done with an event; and where each action began."""

    def __init__(self, path):
        super().__init__(path)
        self.drained, self.handled, self.starts, self.languages = [], [], [], []

    def _other(self, line):
        if line.endswith(DRAINED):
            self.drained.append(len(self.heard))
        elif line.startswith(HANDLED):
            self.handled.append(len(self.heard))
        else:
            language = LANGUAGE.search(line)
            if language:
                tag = "-".join(part for part in language.groups() if part not in ("", "None"))
                self.languages.append((len(self.heard), tag or None))

    def in_language(self, said):
        """Each line of `said`, the last lines Orca said, with the language Orca found for it:
        the last it found before saying it."""
        start = len(self.heard) - len(said)
        return [(line, next((tag for at, tag in reversed(self.languages) if at <= start + i),
                            None)) for i, line in enumerate(said)]

    def after(self, action, what, done):
        self._read()
        self.starts.append(len(self.heard))
        action()
        return self._wait(self.starts[-1], what, done)

    def segment(self, step):
        """All Orca said from the start of action `step` to the start of the next."""
        self._read()
        end = self.starts[step + 1] if step + 1 < len(self.starts) else len(self.heard)
        return self.heard[self.starts[step]:end]


def find_page(application, timeout=30):
    """The page's status line and buttons in the browser's accessibility tree, once it has them."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != application:
                continue
            nodes = list(descendants(app))
            # The status line by its id, whatever its role: what Orca hears of it is the test.
            status = [n for n in nodes if (n.get_attributes() or {}).get("id") == "Label1"]
            buttons = {n.get_name(): n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON}
            if status and all(caption in buttons for caption in CAPTIONS):
                return status[0], buttons
        pump(0.2)
    fail(f"{application}'s accessibility tree shows no page with the status line and the five "
         "buttons")


def status_line(status):
    """The status line as a screen reader reads it off the page, without the space after it."""
    return Atspi.Text.get_text(status, 0, -1).strip()


def read_line(line):
    """A line Orca read in browse mode, without the pause it ends with and the spaces before it."""
    return re.sub(r"[\s.]+$", "", line)


def announced(total):
    """Orca has said a status line of `total` rolls, then had no live region message left."""
    def done(said, speech, start):
        lines = [i for i, line in enumerate(said) if STATUS.match(line)]
        return any(int(STATUS.match(said[i]).group(2)) == total for i in lines) and any(
            at > start + lines[-1] for at in speech.drained)
    return done


def check_presses(speech, status, spoken):
    """Presses every button from the keyboard, RESET four times in a row, Tab and shift+Tab
    between them; after each, Orca must say, once, the status line the page then shows. The
    line the page shows last follows a line shown again, as browse mode then reads it."""
    presses = [(0, "space", "Space"), (1, "Return", "Enter"), (2, "space", "Space"),
               (3, "space", "Space"), (4, "Return", "Enter"), (4, "space", "Space"),
               (4, "Return", "Enter"), (4, "space", "Space"), (3, "space", "Space")]
    total, at, checked = 0, 0, []
    for index, key, name in presses:
        while at != index:
            step = "Tab" if index > at else "shift+Tab"
            at += 1 if index > at else -1
            said = speech.after(press_key(step), f'{step} to "{CAPTIONS[at]}"', lambda said: any(
                CAPTIONS[at] in line for line in said) and any(
                    spoken["does"][at] in line for line in said))
            checked.append((len(speech.starts) - 1, f'{step} to "{CAPTIONS[at]}"', None))
            check_language(speech, said, CAPTIONS[at], CAPTION_LANGUAGES[at],
                           f'{step} to "{CAPTIONS[at]}"')
            print(f'ok: {step} to "{CAPTIONS[at]}": Orca said {said}')
        rolls = [1, 10, 100, 1000, None][index]
        total = 0 if rolls is None else total + rolls
        how = f'{name} on "{CAPTIONS[index]}"'
        done = announced(total)
        said = speech.after(press_key(key), f"after {how}, the status line",
                            lambda said: done(said, speech, speech.starts[-1]))
        shown = status_line(status)
        if not STATUS.match(shown) or int(STATUS.match(shown).group(2)) != total:
            fail(f'after {how} the page shows "{shown}", not {total} rolls')
        checked.append((len(speech.starts) - 1, how, shown))
        print(f"ok: {how}: Orca said {said}")
    # Each press said its line once, and nothing else said one: what Orca said from each step
    # to the next, the steps after the last press included.
    for step, how, shown in checked:
        lines = [line for line in speech.segment(step) if STATUS.match(line)]
        if lines != ([shown] if shown else []):
            fail(f'{how}: the page shows "{shown}", but Orca said the status lines {lines}')
    print("ok: every press said its status line once, and nothing else said one")
    return total


def check_language(speech, said, words, language, what):
    """The line of `said` that holds `words` Orca found to be in `language`."""
    found = [tag for line, tag in speech.in_language(said) if words in line]
    if not found or found[0] != language:
        fail(f'{what}: Orca found "{words}" to be in {found[0] if found else "no language"}, '
             f"not {language}: it said {speech.in_language(said)}")


def check_browse_mode(speech, status, spoken):
    """Up, line by line in browse mode, from the focused button over the chart's bars to the
    status line: there Orca must read the line the page shows, not only its role. Each bar's
    name in the page's language, "Probability" and the status line in English."""
    bars = tuple(spoken["bar name"].format(face) for face in range(1, 7))
    for _ in range(12):
        said = speech.after(press_key("Up"), "Up in browse mode", lambda said: len(said) >= 1)
        if all(line.startswith(bars) or read_line(line) == "Probability" for line in said):
            for line in said:
                check_language(speech, said, line, spoken["lang"] if line.startswith(bars)
                               else ENGLISH, "Up in browse mode")
            continue
        shown = status_line(status)
        if [read_line(line) for line in said] != [shown]:
            fail(f'Up in browse mode onto the status line "{shown}": Orca said {said}')
        check_language(speech, said, said[0], ENGLISH, "Up in browse mode onto the status line")
        print(f"ok: Up in browse mode onto the status line: Orca said {speech.in_language(said)}")
        return
    fail("Up in browse mode did not reach the status line")


def main():
    engine, log = sys.argv[1:3]
    spoken = spoken_on_this_desktop()
    speech = PageSpeech(log)
    status, _ = find_page(APPLICATIONS[engine])
    # The page opens with the focus on its first button, but Orca does not name it then: the
    # browser moves the focus while the page loads, and Orca speaks the finished load, with,
    # where it reads a page as it opens, the page from the focused button on. The presses start
    # once Orca has done with the load: a press while it reads would stop it where it is.
    def loaded(said):
        lines = [i for i, line in enumerate(said) if line == spoken["loaded"]]
        return lines and any(at > lines[0] for at in speech.handled)
    said = speech.since_start("the page opened", loaded)
    print(f"ok: the page opened: Orca said {said}")
    check_presses(speech, status, spoken)
    check_browse_mode(speech, status, spoken)
    print(f"ok: the bars' names in {spoken['lang']}, the captions in Japanese, the status line "
          "and RESET in English, as Orca found their languages")


if __name__ == "__main__":
    main()
