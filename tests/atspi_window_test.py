"""The running program as a screen reader sees it: through AT-SPI alone, the interface Orca and
other assistive technology use. Finds the window, the status line, the six bars and the five
buttons, presses buttons through their AT-SPI action, and checks what the window then says.

Run by atspi_window_test.sh and wayland_window_test.sh, which start the display, the session
bus, the accessibility registry and the program; with --screenshot COMMAND it also runs COMMAND
with a file name before and after the presses, for the caller to look at the pictures. With
--hover (in X, where xdotool moves the mouse) it also rests the mouse on the chart, reads the
tooltip that appears, and moves straight on to click "1000回", which the tooltip must not catch.
"""
import argparse
import re
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from test_lib import fail  # noqa: E402

ROLL_CAPTIONS = ["１回", "10回", "100回", "1000回"]
STATUS = re.compile(r"^Dice:(\d+) Total:(\d+): Times:(\d+)$")
DESCRIPTION = re.compile(r"^(\d+)%, (\d+) of (\d+) rolls?$")


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_window(timeout):
    """The program's window, "Form1", among the applications the registry knows."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != "dicetally":
                continue
            for i in range(app.get_child_count()):
                node = app.get_child_at_index(i)
                if node is not None and node.get_name() == "Form1":
                    if node.get_role() != Atspi.Role.FRAME:
                        fail(f"the window Form1 is a {node.get_role_name()}, not a frame")
                    return node
        pump(0.2)
    desktop = Atspi.get_desktop(0)
    names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
    fail(f"the registry shows no window Form1 of an application dicetally; it shows {names}")


class Window:
    def __init__(self, frame, bar_name="Face {}: "):
        """The window's controls, found in `frame`; a bar by its name, which is `bar_name` with
        its face, then its share."""
        self.frame = frame
        self.bar_name = bar_name
        nodes = list(descendants(frame))
        labels = [n for n in nodes if n.get_role() == Atspi.Role.LABEL]
        buttons = {n.get_name(): n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON}
        # Each bar by its name, which says its face and what it shows.
        self.bars = {}
        for face in range(1, 7):
            start = bar_name.format(face)
            named = [n for n in labels if (n.get_name() or "").startswith(start)]
            if len(named) != 1:
                fail(f'{len(named)} labels are named "{start}..."')
            self.bars[face] = named[0]
        statuses = [n for n in labels if STATUS.match(n.get_name() or "")]
        if len(statuses) != 1:
            fail(f"{len(statuses)} labels read as a status line")
        self.status = statuses[0]
        charts = [n for n in labels if n.get_name() == "Probability"]
        if len(charts) != 1:
            fail(f"{len(charts)} labels read as the chart")
        self.chart = charts[0]
        self.buttons = {}
        for caption in ROLL_CAPTIONS + ["RESET"]:
            if caption not in buttons:
                fail(f'no button "{caption}"; the buttons are {sorted(buttons)}')
            self.buttons[caption] = buttons[caption]

    def press(self, caption):
        button = self.buttons[caption]
        names = [button.get_action_name(i) for i in range(button.get_n_actions())]
        if "Press" not in names:
            fail(f'"{caption}" offers the actions {names}, not Press')
        button.do_action(names.index("Press"))

    def status_line(self):
        return self.status.get_name()

    def bar(self, face):
        """The share bar `face` tells in words after its face, and its width. Its name is what
        a screen reader reads; its description, its tooltip, is the same."""
        node = self.bars[face]
        # Screen coordinates: Qt 6.4 reports the size wrong in window coordinates, adding the
        # window's position to it.
        width = node.get_extents(Atspi.CoordType.SCREEN).width
        name = node.get_name()
        if node.get_description() != name:
            fail(f'bar {face} is named "{name}" and described as "{node.get_description()}"')
        return name[len(self.bar_name.format(face)):], width


def check_counts(window, total):
    """The status line and the six bars agree with each other and with `total` rolls."""
    status = STATUS.match(window.status_line())
    if not status:
        fail(f'status line "{window.status_line()}"')
    face, shown_total, times = (int(g) for g in status.groups())
    if shown_total != total:
        fail(f'status line "{window.status_line()}" after {total} rolls')
    counts = {}
    for f in range(1, 7):
        description, width = window.bar(f)
        if total == 0:
            if description != "no rolls" or width != 0:
                fail(f'bar {f} after a reset: "{description}", {width} pixels')
            continue
        described = DESCRIPTION.match(description)
        if not described:
            fail(f'bar {f} is described as "{description}"')
        percent, count, of = (int(g) for g in described.groups())
        if of != total:
            fail(f'bar {f}: "{description}" after {total} rolls')
        # Truncated shares; the 64-bit rounding can land one step below a whole number.
        if percent not in (100 * count // total, 100 * count // total - 1):
            fail(f'bar {f}: "{description}" is not the share of {count} in {total}')
        if width not in (500 * count // total, 500 * count // total - 1):
            fail(f'bar {f} is {width} pixels wide for "{description}"')
        counts[f] = count
    if total > 0:
        if sum(counts.values()) != total:
            fail(f"the bars count {sum(counts.values())} rolls, the status line {total}")
        if counts[face] != times:
            fail(f'status line "{window.status_line()}", but bar {face} counts {counts[face]}')
    print(f'ok: {total} rolls: "{window.status_line()}", bars '
          + ", ".join(f"{window.bar(f)[0]} ({window.bar(f)[1]} px)" for f in range(1, 7)))


def shown_tooltip(window):
    """The name of the tooltip the program shows now, or None."""
    application = window.frame.get_parent()
    for i in range(application.get_child_count()):
        node = application.get_child_at_index(i)
        if node is not None and node.get_role() == Atspi.Role.TOOL_TIP:
            return node.get_name()
    return None


def hover_chart(window, total):
    """Rests the mouse on the chart's lowest row, just above "1000回": its tooltip must list every
    face's count and share, as the bars' descriptions give them, and the total. Then the mouse
    goes straight on to "1000回" and clicks at once: the tooltip must be in nobody's way, so the
    click rolls a thousand more."""
    # Qt shows tooltips in the active window only; with no window manager, focus makes it so.
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Form1$", "windowfocus", "--sync"],
                   check=True)
    extents = window.chart.get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 300),
                    str(extents.y + extents.height - 1)], check=True)
    expected = "\n".join([f"Face {f}: {window.bar(f)[0]}" for f in range(1, 7)]
                         + [f"Total: {total} rolls"])
    shown = []
    end = time.monotonic() + 10
    while shown_tooltip(window) != expected:
        if time.monotonic() > end:
            fail(f"hovering the chart showed the tooltips {shown}, not {expected!r}")
        shown.append(shown_tooltip(window))
        pump(0.1)
    print("ok: the chart's tooltip: " + expected.replace("\n", " | "))

    button = window.buttons["1000回"].get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(button.x + button.width // 2),
                    str(button.y + button.height // 2), "click", "1"], check=True)
    pump(1.0)
    check_counts(window, total + 1000)
    print('ok: a click on "1000回" straight from the chart\'s tooltip counts')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--screenshot", help="a command that saves a screenshot to its argument")
    parser.add_argument("--shots", default=".", help="where the screenshots go")
    parser.add_argument("--hover", action="store_true", help="hover the chart with xdotool")
    args = parser.parse_args()

    announced = []

    def on_event(event):
        if event.source is not None and STATUS.match(event.source.get_name() or ""):
            announced.append(event.type)

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-name", "object:text-changed",
                 "object:visible-data-changed"):
        listener.register(kind)

    window = Window(find_window(20))
    for caption, button in window.buttons.items():
        extents = button.get_extents(Atspi.CoordType.SCREEN)
        if (extents.width, extents.height) != (75, 25):
            fail(f'button "{caption}" is {extents.width} x {extents.height} pixels, not 75 x 25')
    print("ok: found the window, the status line, the six bars and the five buttons")
    if args.screenshot:
        subprocess.run([*args.screenshot.split(), f"{args.shots}/start.png"], check=True)
    check_counts(window, 0)

    announced.clear()
    window.press("1000回")
    pump(1.0)
    check_counts(window, 1000)
    if not announced:
        fail("the status line announced no change after the press")
    print(f"ok: the status line announced its change ({', '.join(sorted(set(announced)))})")
    if args.screenshot:
        subprocess.run([*args.screenshot.split(), f"{args.shots}/rolled.png"], check=True)

    window.press("１回")
    pump(0.5)
    check_counts(window, 1001)
    if args.hover:
        hover_chart(window, 1001)
    window.press("RESET")
    pump(0.5)
    check_counts(window, 0)


if __name__ == "__main__":
    main()
