// What only Chromium's DevTools protocol lets a test see of the page: its accessibility tree as
// a screen reader gets it, its Content-Security-Policy's violation reports, the site offline and
// installable, and the page in dark and forced colours, on a phone and at 200 %, measured on
// screenshots. Run by page_test.mjs with its helpers.
import { execFileSync } from 'node:child_process';
import { serve } from '../../web/serve.mjs';
import { BAR_COLOURS, BUTTON, BUTTON_LEFTS, CHART, FORM, SILVER, STATUS_LINE, barTop } from
  './design_oracle.mjs';

// A row of logical pixels through bar `face`.
const barRow = (face) => barTop(face) + 4;

export async function checkChromium(session, t) {
  const { browser } = session;
  const page = session.page.page;
  const cdp = await page.createCDPSession();
  const site = await serve(t.site);
  try {
    await checkAccessibilityTree(session.page, cdp, t);
    await checkFont(cdp, t);
    await checkFocusRing(session.page, t);
    await checkSchemes(session.page, cdp, t);
    await checkPhone(browser, t);
    await checkZoom(browser, t);
    await checkSite(browser, site, t);
  } finally {
    await site.close();
  }
}

// The page opened from its file: the same accessibility tree, and its own font, which the page
// loads from the folder as from a server.
export async function checkChromiumFromFile(session, t) {
  const cdp = await session.page.page.createCDPSession();
  await checkAccessibilityTree(session.page, cdp, t);
  await checkFont(cdp, t);
}

// Five buttons named by their captions and described by their tooltips, six bars whose names
// carry their shares, and the status line as a polite live region holding the status line.
async function checkAccessibilityTree(page, cdp, t) {
  await t.start(page, t.testSite.url, 7);
  await page.click('#Button4');
  const [, state] = t.oracle(7, [4]);
  await cdp.send('Accessibility.enable');
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const seen = nodes.filter((node) => !node.ignored);
  const value = (node, key) => node[key]?.value ?? '';
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  const buttons = seen.filter((node) => value(node, 'role') === 'button');
  t.same('the buttons in the accessibility tree', buttons.map((node) => value(node, 'name')),
    ['１回', '10回', '100回', '1000回', 'RESET']);
  t.same("the buttons' descriptions", buttons.map((node) => value(node, 'description')),
    t.WORDS.en.does);
  const bars = seen.filter((node) => value(node, 'role') === 'image');
  t.same('the bars in the accessibility tree', bars.map((node) => value(node, 'name')),
    state.bars.map((bar, i) => t.WORDS.en.bar(i + 1, parseInt(bar.text, 10), bar.count,
      state.total)));
  const status = seen.filter((node) => value(node, 'role') === 'status');
  t.same('live regions', status.map((node) => [property(node, 'live'), property(node, 'atomic')]),
    [['polite', true]]);
  // The line in a paragraph of the region's, which a screen reader reads as text, where on the
  // region itself it names the role; besides it at most the unseen space that follows a line
  // shown again.
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const within = (node, ancestor) => node.parentId !== undefined &&
    (node.parentId === ancestor.nodeId || within(byId.get(node.parentId) ?? {}, ancestor));
  const texts = seen.filter((node) => value(node, 'role') === 'StaticText' &&
    within(node, status[0])).map((node) => [value(byId.get(node.parentId), 'role'),
    value(node, 'name')]).filter(([, name]) => name.trim());
  t.same('the live status line', texts, [['paragraph', state.status]]);
  t.ok('accessibility tree: five named buttons with their descriptions, six bars named with ' +
    'their shares, the status line a polite live region');
}

// Every character of the captions, the status line and the chart drawn from the page's own
// font, the subset it carries, not from one the machine happens to have: "１回" never shows as
// empty boxes.
async function checkFont(cdp, t) {
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  for (const selector of ['#Button1', '#Button2', '#Button3', '#Button4', '#Button5', '#Label1',
    '#Label2', '#Label3']) {
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    if (!fonts.length || fonts.some((font) => !font.isCustomFont)) {
      t.fail(`${selector} is drawn in ${JSON.stringify(fonts)}`);
    }
  }
  t.ok("the captions, the status line and the bars drawn in the page's own font alone");
}

// The focused button's ring, 2 pixels wide on every side, at least 3:1 against its face.
async function checkFocusRing(page, t) {
  await t.start(page, t.testSite.url, 7);
  await page.evaluate(() => document.getElementById('Button3').focus());
  const shot = t.decodePng(await page.screenshot());
  const [left, top, width, height] = [BUTTON_LEFTS[2], BUTTON.top, BUTTON.width, BUTTON.height];
  const face = shot.pixel(left + 6, top + 5);
  for (const inset of [0, 1]) {
    const edges = [[left + inset, top + 12], [left + width - 1 - inset, top + 12],
      [left + 20, top + inset], [left + 20, top + height - 1 - inset]];
    for (const [x, y] of edges) {
      const ratio = t.contrast(shot.pixel(x, y), face);
      if (ratio < 3) {
        t.fail(`the focus ring at (${x}, ${y}) is ${shot.pixel(x, y)} on a face of ${face}: ` +
          `${ratio.toFixed(2)}:1`);
      }
    }
  }
  t.ok('the focus ring: 2 pixels on every side, at least 3:1 against the button');
}

// The text darkest or lightest against `background` within a rectangle: its contrast.
function textContrast(shot, t, [x0, y0, x1, y1], background) {
  let best = 1;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      best = Math.max(best, t.contrast(shot.pixel(x, y), background));
    }
  }
  return best;
}

// In the light scheme, the dark one and forced colours (Windows high contrast): the status line
// and the chart's caption readable (4.5:1), and every bar seen on the chart: in its own colour,
// or in forced colours in the system's, standing out from the chart by at least 3:1.
async function checkSchemes(page, cdp, t) {
  const [, state] = t.oracle(7, [4]);
  for (const scheme of [
    [{ name: 'prefers-color-scheme', value: 'light' }],
    [{ name: 'prefers-color-scheme', value: 'dark' }],
    [{ name: 'forced-colors', value: 'active' }],
  ]) {
    await cdp.send('Emulation.setEmulatedMedia', { features: scheme });
    await t.start(page, t.testSite.url, 7);
    await page.click('#Button4');
    await page.evaluate(() => document.activeElement.blur());
    const shot = t.decodePng(await page.screenshot());
    const what = `${scheme[0].name}: ${scheme[0].value}`;
    const form = shot.pixel(530, 2);
    const status = textContrast(shot, t,
      [STATUS_LINE.left, STATUS_LINE.top, 150, STATUS_LINE.top + 12], form);
    const chart = shot.pixel(400, 200);
    const caption = textContrast(shot, t,
      [CHART.left, CHART.top, 70, CHART.top + 12], chart);
    if (status < 4.5 || caption < 4.5) {
      t.fail(`${what}: the status line at ${status.toFixed(2)}:1, "Probability" at ` +
        `${caption.toFixed(2)}:1`);
    }
    for (const [index, bar] of state.bars.entries()) {
      const drawn = shot.pixel(8 + bar.width - 2, barRow(index + 1));
      const ratio = t.contrast(drawn, shot.pixel(CHART.left + 495, barRow(index + 1)));
      // The design's own colours, some of them pale on silver, or else the system's, which must
      // stand out: at least 3:1 for a graphic.
      if (scheme[0].name === 'forced-colors' ? ratio < 3 : ratio === 1) {
        t.fail(`${what}: bar ${index + 1} is ${drawn} on the chart's ` +
          `${shot.pixel(CHART.left + 495, barRow(index + 1))}: ${ratio.toFixed(2)}:1`);
      }
      if (scheme[0].name !== 'forced-colors') {
        t.same(`${what}: bar ${index + 1}'s colour`, drawn, BAR_COLOURS[index]);
      }
    }
    if (scheme[0].name !== 'forced-colors') {
      t.same(`${what}: the chart's colour`, chart, SILVER);
    }
    t.ok(`${what}: the status line at ${status.toFixed(1)}:1, "Probability" at ` +
      `${caption.toFixed(1)}:1, every bar seen`);
  }
  await cdp.send('Emulation.setEmulatedMedia', { features: [] });
}

// The form's width in CSS pixels if all of it lies within what the screen shows, with nothing to
// scroll sideways; 0 if not.
async function fits(page) {
  return page.evaluate(() => {
    const shown = visualViewport.width;
    const form = document.getElementById('Form1').getBoundingClientRect();
    const buttons = [...document.querySelectorAll('button')].map((b) => b.getBoundingClientRect());
    return document.documentElement.scrollWidth <= innerWidth && form.right <= shown + 0.5 &&
      buttons.every((b) => b.left >= 0 && b.right <= shown + 0.5) ? form.width : 0;
  });
}

// A phone, 360 x 640 with touch: the whole form, scaled to the width, no sideways scrolling, and
// taps that count at once, two quick ones twice, with no zoom.
async function checkPhone(browser, t) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true,
    hasTouch: true });
  try {
    await page.goto(t.testSite.url);
    await t.waitFor('the core loads', () => page.evaluate(() => 'dicetallyRestart' in globalThis));
    await page.evaluate(() => globalThis.dicetallyRestart(7));
    // The form at its own size, the page scaled by the phone to the screen's 360 pixels.
    const width = await fits(page);
    const scale = await page.evaluate(() => visualViewport.scale);
    if (width !== FORM.width || Math.abs(width * scale - 360) > 1) {
      t.fail(`on a 360-pixel phone the form is ${width} pixels wide at ${scale}, or leaves it`);
    }
    t.same("the buttons' touch action",
      await page.evaluate(() => getComputedStyle(document.getElementById('Button1')).touchAction),
      'manipulation');
    const tap = async (id) => {
      const box = await page.evaluate((i) => {
        const r = document.getElementById(i).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      }, id);
      await page.touchscreen.tap(box.x, box.y);
    };
    await tap('Button2');
    await tap('Button2');
    const [, , state] = t.oracle(7, [2, 2]);
    t.same('two quick taps on "10回"', await page.evaluate(() =>
      document.getElementById('Label1').textContent), state.status);
    t.same('the zoom after two quick taps', await page.evaluate(() => visualViewport.scale),
      scale);
    t.ok(`a 360 x 640 phone: the whole form shown at ${scale.toFixed(3)}, taps counted at once, ` +
      'no zoom');
  } finally {
    await context.close();
  }
}

// Browser zoom at 200 % on a 1280 x 720 window, and on a 1024 x 768 one, where the form's 533
// pixels no longer fit: CSS pixels twice the screen's.
async function checkZoom(browser, t) {
  for (const [width, height] of [[640, 360], [512, 384]]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: 2 });
    try {
      await page.goto(t.testSite.url);
      await t.waitFor('the core loads', () => page.evaluate(() => 'dicetallyRestart' in globalThis));
      const form = await fits(page);
      if (!form || form > FORM.width) {
        t.fail(`at 200 % in ${width * 2} x ${height * 2} the form does not fit: ${form}`);
      }
      await page.click('#Button4');
      t.same(`at 200 % in ${width * 2} x ${height * 2}, "1000回"`,
        await page.evaluate(() => /Total:1000:/.test(document.getElementById('Label1').textContent)),
        true);
      t.ok(`200 % zoom in ${width * 2} x ${height * 2}: the form ${form.toFixed(0)} pixels ` +
        'wide, all of it seen, its buttons pressed');
    } finally {
      await context.close();
    }
  }
}

// The site as it is hosted (not the test build): its own files only, no inline script, no
// cookie or storage but the offline cache, and after one visit offline and installable.
async function checkSite(browser, site, t) {
  // In the browser's own profile: Chromium installs no app from a private window.
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  // Before any of the page's own code: every report of the policy's.
  await page.evaluateOnNewDocument(() => {
    globalThis.violations = [];
    document.addEventListener('securitypolicyviolation', (event) =>
      globalThis.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  // The page, not the browser's own page of a load that failed, with its core loaded.
  const ready = () => page.evaluate(() =>
    document.getElementById('Label3')?.hasAttribute('aria-label') ?? false);
  try {
    await page.goto(site.url);
    await t.waitFor('the site loads', ready);
    t.same('the test seam in the site', await page.evaluate(() => 'dicetallyRestart' in globalThis),
      false);
    await t.waitFor('the service worker takes the page', () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return navigator.serviceWorker.controller !== null;
    }));
    await page.click('#Button4');
    t.same('the policy\'s reports', await page.evaluate(() => globalThis.violations), []);
    const foreign = requests.filter((url) => !url.startsWith(site.url));
    t.same('requests beyond the site', foreign, []);
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: await caches.keys(),
    }));
    const { cookies } = await cdp.send('Network.getCookies');
    if (kept.cookie !== '' || cookies.length || kept.local || kept.session || kept.databases ||
        kept.caches.length !== 1 || !kept.caches[0].startsWith('dicetally-')) {
      t.fail(`what the site keeps: ${JSON.stringify({ ...kept, cookies })}`);
    }
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    t.same('installability errors', installabilityErrors, []);
    t.ok('the site: no policy reports, no request beyond it, no cookie, no storage but its ' +
      `cache ${kept.caches[0]}, installable`);

    // The start-up seed is one of the 1000, drawn at start: a thousand rolls are one of their
    // sequences.
    const counts = await page.evaluate(() => [3, 4, 5, 6, 7, 8].map((n) => Number(
      /, (\d+) of/.exec(document.getElementById(`Label${n}`).getAttribute('aria-label'))[1])));
    const seeds = execFileSync(t.oracleProgram, ['--seeds', '1000'], { encoding: 'utf8' })
      .trim().split('\n').filter((line) => line.split(' ').slice(1).join(' ') === counts.join(' '));
    if (seeds.length === 0) {
      t.fail(`a thousand rolls gave ${counts}, which no start-up seed 0..999 gives`);
    }
    t.ok(`the site's first thousand rolls, ${counts}, are those of start-up seed ` +
      `${seeds.map((line) => line.split(' ')[0]).join(' or ')}`);

    // The network gone: the page again, from the service worker alone.
    await site.close();
    await page.reload();
    await t.waitFor('the page reloaded offline, from the service worker', ready, 5);
    await page.click('#Button3');
    t.same('offline, "100回"', await page.evaluate(() =>
      /Total:100:/.test(document.getElementById('Label1').textContent)), true);
    t.ok('offline after one visit: the page reloads and rolls');

    // An inline script is refused, and reported: the reports above are heard. The browser
    // queues the report's event once it has refused the script, so it comes after the append.
    await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'globalThis.inline = true';
      document.body.append(script);
    });
    // The report is an event of its own, which may come after the script has been refused.
    await t.waitFor('the report of the refused inline script', () => page.evaluate(() =>
      globalThis.violations.length > 0), 5);
    t.same('an inline script', await page.evaluate(() => [globalThis.inline ?? false,
      globalThis.violations.length]), [false, 1]);
    t.ok('the Content-Security-Policy refuses an inline script, and reports it');
  } finally {
    await page.close();
  }
}
