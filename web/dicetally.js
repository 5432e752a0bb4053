// The page's own code: it wires the five buttons to the core, the engine and the display compiled
// to WebAssembly, and writes what the core shows into the page. Every number and text the
// window shows comes from the core; this code only draws them, and puts them into words by the
// window's rules (Words). A press is one call into the core.
// make_site.py puts it last in the page's one script, after what it uses: createCore, the
// core's WebAssembly (CORE_WASM), the window's translations, ToolTips (tool_tips.js) and Words
// (words_rules.js). The page's language is chosen once, before the page's body is read, by the
// head's script (language.js, make_site.py), which sets html's lang from it and hands this code
// the translation's name as PAGE_LANGUAGE.

// The buttons, Button1 to Button5 in their tab order: what each does, and the words that say so,
// are the core's, as the window's are.
const BUTTONS = [1, 2, 3, 4, 5];
const FACES = [1, 2, 3, 4, 5, 6];

// The WebAssembly from the script itself, not fetched: a page opened from its file can fetch
// nothing.
const core = await createCore({
  wasmBinary: Uint8Array.from(atob(CORE_WASM), (c) => c.charCodeAt(0)),
});
const decoder = new TextDecoder();
// The picture the core hands back at `at` after a press, read at the offsets its layout fixes
// (core.cpp, PagePicture): little-endian, the counts 64-bit.
function readPicture(at) {
  const memory = new DataView(core.HEAPU8.buffer, at, 204);
  const statusLength = memory.getInt32(104, true);
  return {
    total: memory.getBigInt64(0, true),
    counts: FACES.map((face) => memory.getBigInt64(8 + 8 * (face - 1), true)),
    widths: FACES.map((face) => memory.getInt32(56 + 4 * (face - 1), true)),
    percents: FACES.map((face) => memory.getInt32(80 + 4 * (face - 1), true)),
    status: decoder.decode(core.HEAPU8.subarray(at + 108, at + 108 + statusLength)),
  };
}
// A text of the core's, at `at` and ended by a zero byte.
const textAt = (at) => decoder.decode(core.HEAPU8.subarray(at, core.HEAPU8.indexOf(0, at)));

const words = new Words(PAGE_LANGUAGE, translations[PAGE_LANGUAGE]);
const status = document.getElementById('Label1');
const chart = document.getElementById('Label2');
const bars = FACES.map((face) => document.getElementById(`Label${face + 2}`));
const buttons = BUTTONS.map((number) => document.getElementById(`Button${number}`));
const tips = new ToolTips(document.getElementById('Form1'), buttons);
for (const [index, number] of BUTTONS.entries()) {
  tips.describe(buttons[index], words.say(textAt(core._dice_button_description(number))));
}
// The words of a language written in Chinese characters are drawn in a face of their own, which
// a browser fetches only when a text first needs it and leaves blank until then: fetched now,
// the first tooltip a pupil opens shows its words at once.
const firstTip = document.getElementById(`${buttons[0].id}-tip`);
const tipStyle = getComputedStyle(firstTip);
document.fonts.load(`${tipStyle.fontSize} ${tipStyle.fontFamily}`, firstTip.textContent);

// Writes the core's picture, at `at`, into the page: the status line, which a screen reader
// then speaks after a press, every bar's width and text, and the counts in words, as each bar's
// name and tooltip.
function show(at, pressed = true) {
  const picture = readPicture(at);
  // After a press a new text, so that a screen reader speaks it even where it reads as before;
  // at the start only if it differs from the page's own, so that opening the page says no more
  // than the page and its focused button. Where it reads as before (a second RESET), Chromium
  // tells of no change, and Orca passes over one that brings the very text of the last: the
  // press then also puts the unseen no-break space after the line (#Label1.again), or takes it
  // away, so that what a screen reader reads differs from the last while the line shown stays.
  const line = picture.status;
  if (pressed && status.textContent === line) {
    status.classList.toggle('again');
  }
  if (pressed || status.textContent !== line) {
    status.textContent = line;
  }
  for (const [index, face] of FACES.entries()) {
    const bar = bars[index];
    bar.style.setProperty('--width', picture.widths[index]);
    // A bar keeps its text through a reset; before its first roll it has none.
    if (picture.percents[index] >= 0) {
      bar.textContent = `${picture.percents[index]}%`;
    }
    const name = words.barName(picture, face);
    bar.setAttribute('aria-label', name);
    tips.describe(bar, name);
  }
  tips.describe(chart, words.chart(picture));
}

for (const [index, number] of BUTTONS.entries()) {
  buttons[index].addEventListener('click', () => {
    show(core._dice_press(number));
  });
}
show(core._dice_start(), false);
// The window opens with the focus on its first button, as on the desktop, in the browsers that
// leave autofocus to the page.
if (document.activeElement === document.body) {
  document.getElementById('Button1').focus();
}

// The test build's core can start again from a seed a test chooses; the site's has no such
// function.
if (core._dice_restart) {
  globalThis.dicetallyRestart = (seed) => {
    show(core._dice_restart(seed));
  };
}

// Offline after the first visit, and installable as an app, where a web server serves the page.
// Opened from its file, it has neither: a browser would refuse the manifest and the worker.
if (location.protocol !== 'file:') {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  navigator.serviceWorker?.register('sw.js').catch(() => {});
}
