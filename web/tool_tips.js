// The page's tooltips, part of its one script (make_site.py puts it before dicetally.js).
// Tooltips as the desktop window shows them, and on keyboard focus too: what a button does, and
// the counts behind the bars and the chart. One at a time, shown while the pointer rests on its
// control or a key has moved the focus to it, hidden when the pointer or the focus leaves, and
// dismissed with Escape. Each goes where it covers neither the pointer nor any button, so that a
// press on its way to a button never lands on a tooltip.

const REST = 500;  // ms the pointer rests on a control before its tooltip shows
const GAP = 4;  // px between the pointer, or a focused control, and a tooltip above or left of it
const POINTER_REACH = 16;  // px an arrow pointer reaches right and down from its tip

// `start` moved the least that makes a span of `length` lie within [first, last).
function within(start, length, first, last) {
  return Math.max(first, Math.min(start, last - length));
}

function intersects(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function rect(left, top, width, height) {
  return { left, top, right: left + width, bottom: top + height };
}

// Where a tooltip of `width` x `height` goes for a pointer at (x, y) on a screen of `screen`
// (its width and height), clear of the rectangles of `keepClear`: above the pointer, or else to
// its right, or to its left, or else below it and below whatever of `keepClear` it would cover
// there. Where none of these fits, just below the pointer.
function toolTipPlace(width, height, x, y, screen, keepClear) {
  const pointer = rect(x, y, POINTER_REACH, POINTER_REACH);
  const fits = (tip) => tip.left >= 0 && tip.top >= 0 && tip.right <= screen.width &&
    tip.bottom <= screen.height && !intersects(tip, pointer) &&
    !keepClear.some((control) => intersects(tip, control));
  // Its middle at the pointer's height, to the whole pixel, as the window's.
  const beside = within(y - Math.floor(height / 2), height, 0, screen.height);
  const above = rect(within(x, width, 0, screen.width), y - GAP - height, width, height);
  const candidates = [above, rect(x + POINTER_REACH, beside, width, height),
    rect(x - GAP - width, beside, width, height)];
  const found = candidates.find(fits);
  if (found) {
    return found;
  }
  const justBelow = rect(above.left, y + POINTER_REACH, width, height);
  let below = justBelow;
  for (let passed = 0; passed < keepClear.length; passed++) {
    const covered = keepClear.find((control) => intersects(below, control));
    if (!covered) {
      break;
    }
    below = rect(below.left, covered.bottom + GAP, width, height);
  }
  return fits(below) ? below : justBelow;
}

class ToolTips {
  // The tooltips of the controls in `form` (each control's is the element "<id>-tip"), kept
  // clear of `buttons`.
  constructor(form, buttons) {
    this.buttons = buttons;
    this.shown = null;  // the control whose tooltip shows
    this.resting = null;  // the control the pointer rests on
    this.timer = 0;
    this.keyboard = false;  // whether the last input was a key, which shows a focus's tooltip
    const controlAt = (target) => target.closest?.('button, .bar, #Label2') ?? null;
    form.addEventListener('pointermove', (event) => {
      if (event.pointerType === 'touch') {
        return;
      }
      const control = controlAt(event.target);
      if (control !== this.resting) {
        this.hide();
        this.resting = control;
        if (control) {
          this.timer = setTimeout(() => this.show(control, event.clientX, event.clientY), REST);
        }
      }
    });
    form.addEventListener('pointerleave', () => {
      this.resting = null;
      this.hide();
    });
    // A press with the pointer or a touch shows no tooltip on the focus it gives.
    document.addEventListener('pointerdown', () => {
      this.keyboard = false;
      this.hide();
    }, true);
    document.addEventListener('keydown', (event) => {
      this.keyboard = true;
      if (event.key === 'Escape') {
        this.hide();
      }
    }, true);
    form.addEventListener('focusin', (event) => {
      const control = controlAt(event.target);
      if (this.keyboard && control) {
        const at = control.getBoundingClientRect();
        this.show(control, at.left, at.top);
      }
    });
    form.addEventListener('focusout', () => this.hide());
  }

  // Sets the text of `control`'s tooltip, and moves it if it shows, since its size may change.
  describe(control, text) {
    const tip = document.getElementById(`${control.id}-tip`);
    if (tip.textContent !== text) {
      tip.textContent = text;
      if (this.shown === control) {
        this.place(control);
      }
    }
  }

  show(control, x, y) {
    this.hide();
    this.shown = control;
    this.at = { x, y };
    document.getElementById(`${control.id}-tip`).hidden = false;
    this.place(control);
  }

  place(control) {
    const tip = document.getElementById(`${control.id}-tip`);
    const screen = { width: document.documentElement.clientWidth, height: window.innerHeight };
    const keepClear = this.buttons.map((button) => button.getBoundingClientRect());
    const place = toolTipPlace(tip.offsetWidth, tip.offsetHeight, this.at.x, this.at.y, screen,
      keepClear);
    tip.style.left = `${place.left}px`;
    tip.style.top = `${place.top}px`;
  }

  hide() {
    clearTimeout(this.timer);
    if (this.shown) {
      document.getElementById(`${this.shown.id}-tip`).hidden = true;
      this.shown = null;
    }
  }
}
