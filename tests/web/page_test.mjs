// The web page in one real engine, driven as a pupil drives it: clicks, keys and taps on the real
// buttons of the test build of the site, started from a fixed seed, and after every press the
// status line, each bar's width, text and name, and the tooltips held to the oracle's account
// of the same seed and presses (web_oracle, which shares no code with the page's core). Then
// the tooltips' behaviour, and axe-core's accessibility rules in the page. In Chromium also what
// only its DevTools protocol shows: the accessibility tree, the Content-Security-Policy's
// reports, the site offline, installable, in dark and forced colours, on a phone and at 200 %.
//
// With --from-file, the same presses, tooltips and rules on the pages opened from their files,
// as from the unpacked ZIP, with no server: in Chromium and Firefox with nothing in the console.
//
//   node page_test.mjs chromium|firefox|webkit --site DIR --test-site DIR --oracle PROGRAM
//     [--from-file] [--webdriver-port PORT --minibrowser PROGRAM]
//     (WebKit: the driver the caller started)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { openChromium, openFirefox, openWebKit } from './browsers.mjs';
import { WHAT_BUTTONS_DO, checks } from './checks.mjs';
import { serve } from '../../web/serve.mjs';
import { contrast, decodePng } from '../../test_support/png.mjs';

const { positionals: [engine], values: options } = parseArgs({
  allowPositionals: true,
  options: {
    site: { type: 'string' },
    'test-site': { type: 'string' },
    oracle: { type: 'string' },
    'from-file': { type: 'boolean' },
    'webdriver-port': { type: 'string' },
    minibrowser: { type: 'string' },
  },
});

const { fail, ok, same, waitFor } = checks(engine);

// The focused element's id, or null.
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);
// Presses Tab and waits for the focus to move on, as a driver may hand on the next key before
// the browser has moved it: each key then goes to where the focus has gone. Gives where it went.
async function pressTab(page, what) {
  const from = await focusedId(page);
  await page.key('Tab');
  return waitFor(`the focus to move on from ${from} for ${what}`, async () => {
    const id = await focusedId(page);
    return id !== from && id;
  });
}

// The words the test expects, its own, in each language it checks: a bar's name and the chart's
// tooltip for a state of the oracle's.
const WORDS = {
  en: {
    does: WHAT_BUTTONS_DO.en,
    bar: (face, percent, count, total) =>
      `Face ${face}: ${percent}%, ${count} of ${total} roll${total === 1 ? '' : 's'}`,
    empty: (face) => `Face ${face}: no rolls`,
    total: (total) => `Total: ${total} roll${total === 1 ? '' : 's'}`,
    none: 'No rolls',
  },
  ja: {
    does: WHAT_BUTTONS_DO.ja,
    bar: (face, percent, count, total) => `${face}の目：${percent}%、${total}回中${count}回`,
    empty: (face) => `${face}の目：まだ振っていません`,
    total: (total) => `合計：${total}回`,
    none: 'まだ振っていません',
  },
  // Brazilian Portuguese has its first form for 0 and 1, as Qt's rule for it does.
  pt: {
    does: WHAT_BUTTONS_DO.pt,
    bar: (face, percent, count, total) =>
      `Face ${face}: ${percent}%, ${count} de ${total} jogada${total <= 1 ? '' : 's'}`,
    empty: (face) => `Face ${face}: nenhuma jogada`,
    total: (total) => `Total: ${total} jogada${total <= 1 ? '' : 's'}`,
    none: 'Nenhuma jogada',
  },
  zh_Hans: {
    does: WHAT_BUTTONS_DO.zh_Hans,
    bar: (face, percent, count, total) => `${face}点：${percent}%，${total}次中${count}次`,
    empty: (face) => `${face}点：还没有掷`,
    total: (total) => `总共：${total}次`,
    none: '还没有掷',
  },
  fil: {
    does: WHAT_BUTTONS_DO.fil,
    bar: (face, percent, count, total) => `Panig ${face}: ${percent}%, ${count} sa ${total} hagis`,
    empty: (face) => `Panig ${face}: wala pang hagis`,
    total: (total) => `Kabuuan: ${total} hagis`,
    none: 'Wala pang hagis',
  },
  es: {
    does: WHAT_BUTTONS_DO.es,
    bar: (face, percent, count, total) =>
      `Cara ${face}: ${percent}%, ${count} de ${total} tirada${total === 1 ? '' : 's'}`,
    empty: (face) => `Cara ${face}: ninguna tirada`,
    total: (total) => `Total: ${total} tirada${total === 1 ? '' : 's'}`,
    none: 'Ninguna tirada',
  },
  vi: {
    does: WHAT_BUTTONS_DO.vi,
    bar: (face, percent, count, total) => `Mặt ${face}: ${percent}%, ${count} trên ${total} lần tung`,
    empty: (face) => `Mặt ${face}: chưa tung lần nào`,
    total: (total) => `Tổng: ${total} lần tung`,
    none: 'Chưa tung lần nào',
  },
};

function namesOf(state, words) {
  return state.bars.map((bar, index) => (state.total === 0 ? words.empty(index + 1)
    : words.bar(index + 1, parseInt(bar.text, 10), bar.count, state.total)));
}

// The oracle's states: at the start from `seed`, then after each press of `buttons`.
function oracle(seed, buttons) {
  return execFileSync(options.oracle, [String(seed), ...buttons.map(String)], { encoding: 'utf8' })
    .trim().split('\n').map((line) => JSON.parse(line));
}

// What the page shows, read from it as a screen reader and an eye would: texts, names, and
// each bar's width as laid out.
function shown() {
  const tip = (id) => document.getElementById(`${id}-tip`).textContent;
  const bars = [3, 4, 5, 6, 7, 8].map((n) => document.getElementById(`Label${n}`));
  return {
    status: document.getElementById('Label1').textContent,
    widths: bars.map((bar) => bar.getBoundingClientRect().width),
    texts: bars.map((bar) => bar.textContent),
    names: bars.map((bar) => bar.getAttribute('aria-label')),
    barTips: bars.map((bar) => tip(bar.id)),
    chartTip: tip('Label2'),
    focused: document.activeElement?.id ?? null,
  };
}

async function checkState(page, state, words, what) {
  const page_ = await page.evaluate(shown);
  same(`${what}: the status line`, page_.status, state.status);
  same(`${what}: the bars' widths`, page_.widths, state.bars.map((bar) => bar.width));
  same(`${what}: the bars' texts`, page_.texts, state.bars.map((bar) => bar.text ?? ''));
  const names = namesOf(state, words);
  same(`${what}: the bars' names`, page_.names, names);
  same(`${what}: the bars' tooltips`, page_.barTips, names);
  same(`${what}: the chart's tooltip`, page_.chartTip,
    state.total === 0 ? words.none : [...names, words.total(state.total)].join('\n'));
  return page_;
}

// Opens the test build's page and starts it from `seed`, once its core has loaded.
async function start(page, url, seed) {
  await page.goto(url);
  await waitFor('the core loads', () => page.evaluate(() => 'dicetallyRestart' in globalThis));
  await page.evaluate((s) => globalThis.dicetallyRestart(s), seed);
}

// A sequence of presses of every kind: Space on the first button, which has the focus when the
// page opens; Tab and Enter, Tab and Space; mouse clicks; a tap; the reset and rolls after it.
const SEED = 7;
const PRESSES = [
  { button: 1, how: 'Space on "１回"', keys: [' '] },
  { button: 2, how: 'Tab, then Enter on "10回"', keys: ['Tab', 'Enter'] },
  { button: 3, how: 'Tab, then Space on "100回"', keys: ['Tab', ' '] },
  { button: 4, how: 'a click on "1000回"', click: true },
  { button: 2, how: 'a tap on "10回"', tap: true },
  { button: 5, how: 'a click on "RESET"', click: true },
  { button: 1, how: 'a click on "１回"', click: true },
  { button: 4, how: 'a click on "1000回"', click: true },
];

// Headless Firefox ESR never gives its window the system's focus (document.hasFocus() is false):
// there a key reaches the focused button, trusted, but presses nothing, and focus moves without
// a focus event, as in any window in the background. In such a page Tab moves the focus and a
// click presses; a real window's keys are Orca's test's, which presses them in X.
let KEYS_PRESS = true;

async function checkPresses(page, url, words) {
  const states = oracle(SEED, PRESSES.map((press) => press.button));
  await start(page, url, SEED);
  KEYS_PRESS = await page.evaluate(() => document.hasFocus());
  if (!KEYS_PRESS) {
    ok('the page has no focus of the system\'s: Tab moves the focus, clicks press');
  }
  // The page's own font, loaded whatever fonts the machine has (which glyphs it draws is
  // Chromium's check).
  same("the page's font", await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].find((face) => face.family.replace(/"/g, '') === 'dicetally')
      ?.status ?? 'none';
  }), 'loaded');
  const first = await checkState(page, states[0], words, 'at the start');
  same('the focus when the page opens', first.focused, 'Button1');
  for (const [index, { ...press }] of PRESSES.entries()) {
    const selector = `#Button${press.button}`;
    if (!KEYS_PRESS && press.keys) {
      press.how = press.how.replace(/(Space|Enter) on/, 'a click on');
    }
    for (const key of press.keys ?? []) {
      if (key === 'Tab') {
        await pressTab(page, press.how);
      } else if (KEYS_PRESS) {
        await page.key(key);
      } else {
        await page.click(selector);
      }
    }
    if (press.keys) {
      same(`the focus for ${press.how}`, await focusedId(page),
        `Button${press.button}`);
    }
    if (press.click) {
      await page.click(selector);
    }
    if (press.tap) {
      await page.tap(selector);
    }
    // The engine's own moment to run the press, then the whole picture at once.
    await waitFor(`the status line after ${press.how}`, async () => (await page.evaluate(() =>
      document.getElementById('Label1').textContent)) === states[index + 1].status);
    await checkState(page, states[index + 1], words, `after ${press.how}`);
    ok(`${press.how}: "${states[index + 1].status}", bars and names as the oracle's`);
  }
  // A hundred rolls from start-up seed 73 give face 3 29 of 100, which is 29 % in the window's
  // arithmetic and 28 % in double precision.
  const [, hundred] = oracle(73, [3]);
  same("the oracle's 29 of 100", [hundred.bars[2].count, hundred.bars[2].text], [29, '29%']);
  await start(page, url, 73);
  await page.click('#Button3');
  await waitFor('the status line after "100回" from seed 73', async () => (await page.evaluate(() =>
    document.getElementById('Label1').textContent)) === hundred.status);
  await checkState(page, hundred, words, 'after "100回" from seed 73');
  ok('29 of 100 rolls: 29 %, as in the window\'s arithmetic, not double precision\'s 28 %');
  // Tab goes from the first button through the others in their order, and to nothing else.
  await page.evaluate(() => document.getElementById('Button1').focus());
  const order = ['Button1'];
  for (let i = 0; i < 4; i++) {
    order.push(await pressTab(page, 'the Tab order'));
  }
  same('the Tab order', order, ['Button1', 'Button2', 'Button3', 'Button4', 'Button5']);
  ok('Tab goes through the five buttons in their order');
}

// A shown tooltip's text and rectangle, and the buttons' rectangles.
function tooltip(id) {
  const rect = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  };
  const tip = document.getElementById(`${id}-tip`);
  return tip.hidden ? null : {
    text: tip.textContent,
    rect: rect(tip),
    buttons: [...document.querySelectorAll('button')].map(rect),
    screen: { width: document.documentElement.clientWidth, height: window.innerHeight },
  };
}

function checkPlaced(tip, what) {
  const covers = tip.buttons.some((b) => tip.rect.left < b.right && b.left < tip.rect.right &&
    tip.rect.top < b.bottom && b.top < tip.rect.bottom);
  if (covers || tip.rect.left < 0 || tip.rect.top < 0 || tip.rect.right > tip.screen.width ||
      tip.rect.bottom > tip.screen.height) {
    fail(`${what}: the tooltip at ${JSON.stringify(tip.rect)} covers a button or leaves the page`);
  }
}

// The bounds of a tooltip's delay, the half second the pointer rests on a control: never
// before it, and not seconds after it, however busy the machine.
const REST_BOUNDS = [450, 1500];  // ms

// How long after the pointer came onto "１回" its tooltip showed, timed in the page: from the
// pointer's event to the tooltip's change, seen by an observer installed before the move, in
// the page's own clock, whatever the driver's round trips take.
async function toolTipDelay(page) {
  await page.hover('#Label1');  // the status line, which has no tooltip
  await page.evaluate(() => {
    const tip = document.getElementById('Button1-tip');
    const timing = { entered: null, shown: null };
    globalThis.toolTipTiming = timing;
    document.getElementById('Button1').addEventListener('pointerenter', () => {
      if (timing.shown === null) {
        timing.entered = performance.now();
      }
    });
    new MutationObserver(() => {
      if (!tip.hidden && timing.shown === null) {
        timing.shown = performance.now();
      }
    }).observe(tip, { attributes: true, attributeFilter: ['hidden'] });
  });
  await page.hover('#Button1');
  const { entered, shown } = await waitFor('the tooltip of Button1 after its delay', () =>
    page.evaluate(() => globalThis.toolTipTiming.shown !== null && globalThis.toolTipTiming));
  if (entered === null) {
    fail('the tooltip of Button1 showed before the pointer came onto it');
  }
  return shown - entered;
}

async function checkToolTips(page, url, words) {
  await start(page, url, SEED);
  await page.click('#Button4');  // bars to rest on
  const delay = await toolTipDelay(page);
  if (!(delay >= REST_BOUNDS[0] && delay <= REST_BOUNDS[1])) {
    fail(`the tooltip of Button1 showed ${delay.toFixed(0)} ms after the pointer came onto it, ` +
      `not within ${REST_BOUNDS[0]} to ${REST_BOUNDS[1]} ms`);
  }
  ok(`the tooltip of Button1 showed ${delay.toFixed(0)} ms after the pointer came onto it`);
  for (const [index, description] of words.does.entries()) {
    const id = `Button${index + 1}`;
    await page.hover(`#${id}`);
    const tip = await waitFor(`the tooltip of ${id} on hover`, () => page.evaluate(tooltip, id));
    same(`the tooltip of ${id}`, tip.text, description);
    checkPlaced(tip, `the tooltip of ${id}`);
  }
  await page.key('Escape');
  same('the tooltip after Escape', await page.evaluate(tooltip, 'Button5'), null);
  // A bar's counts, on the bar.
  await page.hover('#Label5', -5);
  const bar = await waitFor('the tooltip of bar 3 on hover', () => page.evaluate(tooltip, 'Label5'));
  same('the tooltip of bar 3', bar.text,
    await page.evaluate(() => document.getElementById('Label5').getAttribute('aria-label')));
  checkPlaced(bar, 'the tooltip of bar 3');
  // On keyboard focus, at once: where the window has the focus, and so focus events.
  if (!KEYS_PRESS) {
    ok('tooltips on hover, clear of the buttons, dismissed with Escape');
    return;
  }
  await page.hover('#Label2', 200);
  const focused = await pressTab(page, 'its tooltip');
  const tip = await waitFor(`the tooltip of ${focused} when Tab moved the focus to it`,
    () => page.evaluate(tooltip, focused), 2);
  same(`the tooltip of ${focused} on focus`, tip.text,
    words.does[Number(focused.replace('Button', '')) - 1]);
  checkPlaced(tip, `the tooltip of ${focused} on focus`);
  await page.key('Escape');
  await waitFor('the focus tooltip to close after Escape',
    async () => (await page.evaluate(tooltip, focused)) === null);
  ok('tooltips on hover and on keyboard focus, clear of the buttons, dismissed with Escape');
}

// axe-core's rules in the page, as it is after rolls: every violation, by rule and element.
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
async function checkAxe(page, url) {
  await start(page, url, SEED);
  await page.click('#Button4');
  await page.evaluate(new Function(AXE));  // eslint-disable-line no-new-func
  const violations = await page.evaluate(async () => {
    const result = await globalThis.axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
  });
  const version = await page.evaluate(() => globalThis.axe.version);
  same(`axe-core ${version}'s violations`, violations, []);
  ok(`axe-core ${version}: 0 violations`);
}

const open = { chromium: openChromium, firefox: openFirefox,
  webkit: () => openWebKit({ port: options['webdriver-port'], miniBrowser: options.minibrowser }) };

// The pages opened from their files, index.html in the folder as the ZIP unpacks it: the test
// build's pressed and read as on a server, then the site's own, which rolls with no worker, no
// manifest and no complaint.
async function mainFromFile() {
  const session = await open[engine]();
  const fileOf = (folder) => pathToFileURL(join(folder, 'index.html')).href;
  try {
    const testSite = fileOf(options['test-site']);
    await checkPresses(session.page, testSite, WORDS.en);
    await checkToolTips(session.page, testSite, WORDS.en);
    const complaints = session.page.complaints;
    if (complaints) {
      same('what the console says of the test build from its file', complaints, []);
    }
    // axe-core reads the style sheets itself, which a page from a file may not: its complaints.
    await checkAxe(session.page, testSite);
    complaints?.splice(0);
    if (engine === 'chromium') {
      const { checkChromiumFromFile } = await import('./chromium_checks.mjs');
      await checkChromiumFromFile(session, { testSite: { url: testSite }, start, oracle, WORDS,
        fail, ok, same });
    }
    await session.page.goto(fileOf(options.site));
    await waitFor('the site from its file loads', () => session.page.evaluate(() =>
      document.getElementById('Label3')?.hasAttribute('aria-label') ?? false));
    same('the test seam in the site', await session.page.evaluate(() =>
      'dicetallyRestart' in globalThis), false);
    await session.page.click('#Button4');
    await waitFor('the site from its file, "1000回"', async () => /Total:1000:/.test(
      await session.page.evaluate(() => document.getElementById('Label1').textContent)));
    if (complaints) {
      same('what the console says of the site from its file', complaints, []);
    }
    ok(`the site from its file: it rolls${complaints ? ', nothing in the console'
      : ''}`);
  } finally {
    await session.close();
  }
}

// The browser's languages, as its user has set them, and the words the page then speaks: those
// of the first language the window has words of, a region's tag being its language's, Chinese
// by its script, and else English; and the tag the page marks them with: Brazilian
// Portuguese's words for Portugal too, and Simplified Chinese as China's, whatever the region.
const LANGUAGES = [
  { tag: 'ja-JP', words: WORDS.ja, lang: 'ja', name: 'Japanese' },
  { tag: 'en-GB,ja', words: WORDS.en, lang: 'en', name: 'English' },
  { tag: 'fr', words: WORDS.en, lang: 'en', name: 'English' },
  { tag: 'pt-PT', words: WORDS.pt, lang: 'pt-BR', name: 'Portuguese' },
  { tag: 'zh-SG', words: WORDS.zh_Hans, lang: 'zh-CN', name: 'Simplified Chinese' },
  { tag: 'zh-TW,fr', words: WORDS.en, lang: 'en', name: 'English' },
  { tag: 'tl', words: WORDS.fil, lang: 'fil', name: 'Filipino' },
  { tag: 'es-419', words: WORDS.es, lang: 'es', name: 'Spanish' },
  { tag: 'vi-VN', words: WORDS.vi, lang: 'vi', name: 'Vietnamese' },
];

// The fonts a page in each language fetches, by the page's language: its words' own face,
// besides every page's, for a language written in Chinese characters, and no other language's.
const FACES_OF = { ja: ['dicetally', 'dicetally-ja'], 'zh-CN': ['dicetally', 'dicetally-zh'] };
// The face of the collection that Chromium draws each text with, by the font it took: the words
// of a Chinese page in Simplified Chinese forms, of a Japanese one in Japanese forms, and the
// captions, which are Japanese, in Japanese forms on every page.
const FORMS_OF = { ja: 'Noto Sans CJK JP', 'zh-CN': 'Noto Sans CJK SC' };

// Which of the page's faces it has fetched: the faces of its style, loaded or not.
const fetchedFaces = (page) => page.evaluate(async () => {
  await document.fonts.ready;
  return [...document.fonts].filter((face) => face.status !== 'unloaded')
    .map((face) => `${face.family.replace(/"/g, '')} ${face.status}`).sort();
});

// In Chromium, the fonts that a shown tooltip of the page's words and the captions are drawn
// with, by the names in the fonts themselves.
async function checkForms(session, lang, what) {
  const cdp = await session.page.page.createCDPSession();
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const drawnWith = async (selector) => {
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    return [...new Set(fonts.map((font) => `${font.familyName}${font.isCustomFont ? ''
      : ' (not the page\'s)'}`))].sort();
  };
  await session.page.hover('#Button1');
  await waitFor(`the tooltip of Button1 ${what}`, () => session.page.evaluate(tooltip, 'Button1'));
  // What the first button does, "掷一次骰子", "サイコロを1回振る": every character of the Chinese
  // one in Chinese forms, and the Japanese one in Japanese forms, its digit among them.
  same(`the fonts of the tooltip of Button1 ${what}`, await drawnWith('#Button1-tip'),
    [FORMS_OF[lang]]);
  for (const button of ['#Button1', '#Button2', '#Button3', '#Button4']) {
    same(`the fonts of the caption of ${button} ${what}`, await drawnWith(button),
      ['Noto Sans CJK JP']);
  }
  await session.page.key('Escape');
  await cdp.detach();
}

// One browser and one page load for each language: the bars' names and tooltips, the chart's
// and the buttons' tooltips in its words after "1000回", the page's language, and the fonts that
// it fetched for them.
async function checkLanguages(open, url) {
  const [, after] = oracle(SEED, [4]);
  for (const { tag, words, lang, name } of LANGUAGES) {
    const session = await open({ language: tag });
    try {
      await start(session.page, url, SEED);
      const fonts = (FACES_OF[lang] ?? ['dicetally']).map((face) => `${face} loaded`);
      // Before any tooltip has shown, its words' face is there already: the first to open is
      // not left blank while its font comes.
      same(`the fonts fetched in a browser of ${tag} as the page opens`,
        await fetchedFaces(session.page), fonts);
      await session.page.click('#Button4');
      const what = `in a browser of ${tag}, after "1000回"`;
      await waitFor(`the status line ${what}`, async () => (await session.page.evaluate(() =>
        document.getElementById('Label1').textContent)) === after.status);
      await checkState(session.page, after, words, what);
      same(`the buttons' tooltips ${what}`, await session.page.evaluate(() =>
        [1, 2, 3, 4, 5].map((n) => document.getElementById(`Button${n}-tip`).textContent)),
      words.does);
      // The language each element's words are in, as a browser finds it for a screen reader and
      // its fonts: the page's, but the captions' Japanese and the status line's, "Probability"'s
      // and "RESET"'s English.
      const languages = await session.page.evaluate(() => Object.fromEntries(
        [...document.querySelectorAll('html, #Form1, #Form1 [id], #Label2 > span')].map((element) => [
          element.id || element.localName, element.closest('[lang]')?.lang])));
      const english = ['Label1', 'span', 'Button5'];
      const expected = Object.fromEntries(Object.keys(languages).map((id) => [id,
        english.includes(id) ? 'en' : /^Button[1-4]$/.test(id) ? 'ja' : lang]));
      same(`the languages of the page's words ${what}`, languages, expected);
      if (lang !== 'en') {
        // What each button does, on hover and on focus, in the words of a language of its own.
        await checkToolTips(session.page, url, words);
      }
      // Every text of the page shown by now, each tooltip among them.
      same(`the fonts fetched ${what}`, await fetchedFaces(session.page), fonts);
      if (engine === 'chromium' && FORMS_OF[lang]) {
        await checkForms(session, lang, what);
      }
      ok(`a browser of ${tag}: the names and tooltips in ${name}`);
    } finally {
      await session.close();
    }
  }
}

async function main() {
  if (options['from-file']) {
    await mainFromFile();
    return;
  }
  const testSite = await serve(options['test-site']);
  const session = await open[engine]();
  try {
    await checkPresses(session.page, testSite.url, WORDS.en);
    await checkToolTips(session.page, testSite.url, WORDS.en);
    await checkAxe(session.page, testSite.url);
    if (engine === 'chromium') {
      const { checkChromium } = await import('./chromium_checks.mjs');
      await checkChromium(session, { testSite, site: options.site, start, checkState, oracle,
        oracleProgram: options.oracle,
        WORDS, fail, ok, same, waitFor, decodePng, contrast });
    }
  } finally {
    await session.close();
  }
  if (engine !== 'webkit') {
    await checkLanguages(open[engine], testSite.url);
  }
  await testSite.close();
}

main().catch((error) => {
  console.error(error.message ?? error);
  process.exit(1);
});
