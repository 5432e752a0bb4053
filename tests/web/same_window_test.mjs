// The page against the desktop window, pixel for pixel, after the same start-up seed and
// presses: the page in Chromium, the window on Qt's offscreen platform (window_picture). Each
// bar must end on the same pixel in both, and every pixel away from the texts and the buttons,
// which each draws with its own font and style, must be the same colour, but for the form's
// face: the page's is Windows' default, the desktop's that of its style, a level or two apart.
// Prints where the two differ.
//   node same_window_test.mjs TEST_SITE WINDOW_PICTURE
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openChromium } from './browsers.mjs';
import { checks } from './checks.mjs';
import { serve } from '../../web/serve.mjs';
import { decodePng } from '../../test_support/png.mjs';
import { CHART, FORM, SILVER, barTop } from './design_oracle.mjs';

const [site, windowPicture] = process.argv.slice(2);
const [width, height] = [FORM.width, FORM.height];  // the window's client area is larger
const SEED = 7;
const PRESSES = [3, 4];  // "100回", then "1000回"

const { fail } = checks();

const folder = mkdtempSync(join(tmpdir(), 'dicetally-same-window-'));
try {
  execFileSync(windowPicture, [join(folder, 'window.png'), String(SEED), ...PRESSES.map(String)],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_RUNTIME_DIR: folder },
      stdio: 'inherit' });
  const window = decodePng(readFileSync(join(folder, 'window.png')));

  const server = await serve(site);
  const session = await openChromium();
  const page = session.page.page;
  await page.setViewport({ width, height });
  await page.goto(server.url);
  await page.waitForFunction(() => 'dicetallyRestart' in globalThis);
  await page.evaluate((seed) => globalThis.dicetallyRestart(seed), SEED);
  for (const button of PRESSES) {
    await page.click(`#Button${button}`);
  }
  const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  await session.close();
  await server.close();

  // Where each draws text or buttons in its own way: the status line, "Probability", each bar's
  // percent, the buttons.
  const own = [[20, 14, 240, 30], [8, 40, 90, 54], [8, 56, 48, 148], [12, 260, 450, 293]];
  const isOwn = (x, y) => own.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1);
  const differ = { text: 0, face: 0, elsewhere: [] };
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const [a, b] = [shot.pixel(x, y), window.pixel(x, y)];
      const apart = Math.max(...a.map((value, i) => Math.abs(value - b[i])));
      if (apart === 0) {
        continue;
      }
      if (isOwn(x, y)) {
        differ.text++;
      } else if (apart <= 2) {
        differ.face++;
      } else {
        differ.elsewhere.push(`(${x}, ${y}): ${a} on the page, ${b} in the window`);
      }
    }
  }
  console.log(`of ${width * height} pixels: ${differ.text} differ in the texts and buttons, ` +
    `${differ.face} in the form's face by 1 or 2 levels, ${differ.elsewhere.length} elsewhere`);
  if (differ.elsewhere.length) {
    fail(`the page and the window differ at ${differ.elsewhere.slice(0, 10).join('; ')}`);
  }
  for (let face = 1; face <= 6; face++) {
    const row = barTop(face) + 8;
    const end = (picture) => {
      let last = CHART.left - 1;
      for (let x = CHART.left; x < CHART.left + CHART.width; x++) {
        if (picture.pixel(x, row).join() !== SILVER.join()) {
          last = x;
        }
      }
      return last;
    };
    if (end(shot) !== end(window)) {
      fail(`bar ${face} ends at ${end(shot)} on the page, at ${end(window)} in the window`);
    }
  }
  console.log('ok: every bar ends on the same pixel, and every pixel but the texts\' and the ' +
    'buttons\' is the window\'s');
} catch (error) {
  console.error(error.message ?? error);
  process.exitCode = 1;
} finally {
  rmSync(folder, { recursive: true, force: true });
}
