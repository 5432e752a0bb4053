// The page's own code: it wires the five buttons to the core, the engine and the display compiled
// to WebAssembly, and writes what the core shows into the page. Every number and text the
// window shows comes from the core; this code only draws them and puts them into words.
// make_site.py puts it last in the page's one script, after what it uses: createCore, the
// core's WebAssembly (CORE_WASM), the window's translations and ToolTips (tool_tips.js).

// The buttons, Button1 to Button5 in their tab order: what each does, and the words that say so,
// are the core's, as the window's are.
const BUTTONS = [1, 2, 3, 4, 5];
const FACES = [1, 2, 3, 4, 5, 6];

// The words of the first of the browser's languages that the window has been translated to,
// else English, the language the words are written in.
function chooseLanguage(preferred) {
  for (const tag of preferred) {
    const language = tag.toLowerCase().split('-')[0];
    if (language in translations) {
      return language;
    }
  }
  return 'en';
}

// A message of the window's translations with its numbers filled in: %1, %2, ... in order, and
// %n, the count that chooses among a translation's plural forms.
class Words {
  constructor(language) {
    this.language = language;
    this.messages = translations[language];
    this.plurals = new Intl.PluralRules(language);
    this.categories = this.plurals.resolvedOptions().pluralCategories;
  }

  say(source, args = [], n = undefined) {
    let text = this.messages[source] ?? source;
    if (Array.isArray(text)) {
      // Plural forms in CLDR's order of the language's categories, which is Qt Linguist's for
      // English (one, other) and Japanese (other); a language that Qt orders otherwise would
      // need its own order here.
      const order = ['zero', 'one', 'two', 'few', 'many', 'other'].filter((c) =>
        this.categories.includes(c));
      const form = order.indexOf(this.plurals.select(Number(n)));
      text = text[Math.min(Math.max(form, 0), text.length - 1)];
    }
    return text.replace(/%(n|\d)/g, (marker, which) =>
      which === 'n' ? String(n) : String(args[Number(which) - 1]));
  }
}

// The WebAssembly from the script itself, not fetched: a page opened from its file can fetch
// nothing.
const core = await createCore({
  wasmBinary: Uint8Array.from(atob(CORE_WASM), (c) => c.charCodeAt(0)),
});
const session = core._dice_start();
const decoder = new TextDecoder();
// The text the core last wrote, `length` bytes of it.
const text = (length) => {
  const at = core._dice_text(session);
  return decoder.decode(core.HEAPU8.subarray(at, at + length));
};

const words = new Words(chooseLanguage(navigator.languages ?? [navigator.language]));
document.documentElement.lang = words.language;
const status = document.getElementById('Label1');
const chart = document.getElementById('Label2');
const bars = FACES.map((face) => document.getElementById(`Label${face + 2}`));
const buttons = BUTTONS.map((number) => document.getElementById(`Button${number}`));
const tips = new ToolTips(document.getElementById('Form1'), buttons);
for (const [index, number] of BUTTONS.entries()) {
  tips.describe(buttons[index], words.say(text(core._dice_button_description(session, number))));
}

// A bar's share in words: "16%, 167 of 1000 rolls", "100%, 1 of 1 roll", or "no rolls" after a
// reset.
function share(face, total) {
  if (total === 0n) {
    return words.say('no rolls');
  }
  const percent = core._dice_bar_percent(session, face);
  const count = core._dice_bar_count(session, face);
  return words.say('%1%, %2 of %3 roll(s)', [percent, count, total], total);
}

// Writes the core's picture into the page: the status line, which a screen reader then speaks
// after a press, every bar's width and text, and the counts in words, as each bar's name and
// tooltip.
function show(pressed = true) {
  // After a press a new text, so that a screen reader speaks it even where it reads as before;
  // at the start only if it differs from the page's own, so that opening the page says no more
  // than the page and its focused button. Where it reads as before (a second RESET), Chromium
  // tells of no change, and Orca passes over one that brings the very text of the last: the
  // press then also puts the unseen no-break space after the line (#Label1.again), or takes it
  // away, so that what a screen reader reads differs from the last while the line shown stays.
  const line = text(core._dice_status_line(session));
  if (pressed && status.textContent === line) {
    status.classList.toggle('again');
  }
  if (pressed || status.textContent !== line) {
    status.textContent = line;
  }
  const total = core._dice_total(session);
  const names = [];
  for (const [index, face] of FACES.entries()) {
    const bar = bars[index];
    bar.style.setProperty('--width', core._dice_bar_width(session, face));
    const length = core._dice_bar_text(session, face);
    if (length > 0) {
      bar.textContent = text(length);
    }
    const name = words.say('Face %1: %2', [face, share(face, total)]);
    bar.setAttribute('aria-label', name);
    tips.describe(bar, name);
    names.push(name);
  }
  tips.describe(chart, total === 0n ? words.say('No rolls')
    : [...names, words.say('Total: %1 roll(s)', [total], total)].join('\n'));
}

for (const [index, number] of BUTTONS.entries()) {
  buttons[index].addEventListener('click', () => {
    core._dice_press(session, number);
    show();
  });
}
show(false);
// The window opens with the focus on its first button, as on the desktop, in the browsers that
// leave autofocus to the page.
if (document.activeElement === document.body) {
  document.getElementById('Button1').focus();
}

// The test build's core can start again from a seed a test chooses; the site's has no such
// function.
if (core._dice_restart) {
  globalThis.dicetallyRestart = (seed) => {
    core._dice_restart(session, seed);
    show();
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
