// The web page as a pupil on school Wi-Fi meets it, measured in the machine's own Chromium on
// the site as script/web builds it, served from this machine with gzip as a school's server
// serves it:
// - the bytes a first visit transfers, headers and all, until the service worker holds the
//   whole site for offline use;
// - Lighthouse's mobile run (a mid-range phone, 150 ms round trips, 1.6 Mbit/s, the CPU 4 times
//   slower): first contentful paint, and the performance, accessibility and best-practice
//   scores;
// - a "1000回" press, at the CPU 4 times slower: its work up to the next painted frame, and
//   the time from its input to that frame, beside the browser's own for a plain button.
// Prints a table of each figure against its target, with the CPU and the browser's version.
//   node bench/web_bench.mjs SITE
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { cpus } from 'node:os';
import lighthouse from 'lighthouse';
import { openChromium } from '../tests/web/browsers.mjs';
import { serve } from '../web/serve.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web_bench.mjs SITE');
  process.exit(2);
}
const rows = [];
const row = (measure, value, target = '', met = true) =>
  rows.push(`| ${measure} | ${value} | ${target} | ${target && (met ? 'met' : 'NOT MET')} |`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const session = await openChromium();
const version = await session.browser.version();

// A first visit in a fresh profile, until the service worker is in charge and its cache full.
{
  const server = await serve(site);
  const page = await session.browser.newPage();
  await page.goto(server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const bytes = server.bytesSent();
  row('bytes a first visit transfers, gzipped, the offline copy included',
    `${(bytes / 1024).toFixed(1)} KB`, '<= 60 KB', bytes <= 60 * 1024);
  await page.close();
  await server.close();
}

// Lighthouse's mobile run, on a server of its own, so that nothing is cached.
{
  const server = await serve(site);
  const port = Number(new URL(session.browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(server.url, { port, output: 'json', logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices'] });
  const fcp = lhr.audits['first-contentful-paint'].numericValue;
  row('first contentful paint, Lighthouse mobile (150 ms RTT, 1.6 Mbit/s, CPU / 4)',
    `${(fcp / 1000).toFixed(2)} s`, '<= 1.00 s', fcp <= 1000);
  for (const [id, name] of [['performance', 'performance'], ['accessibility', 'accessibility'],
    ['best-practices', 'best practices']]) {
    const score = Math.round(lhr.categories[id].score * 100);
    const failed = Object.values(lhr.audits).filter((audit) => audit.score !== null &&
      audit.score < 1 && lhr.categories[id].auditRefs.some((ref) => ref.id === audit.id &&
        ref.weight > 0)).map((audit) => audit.id);
    row(`Lighthouse ${name} score${failed.length ? ` (short on ${failed.join(', ')})` : ''}`,
      String(score), '100', score === 100);
  }
  const weight = lhr.audits['total-byte-weight'].numericValue;
  row("Lighthouse's count of the page's bytes, without the offline copy",
    `${(weight / 1024).toFixed(1)} KB`);
  await server.close();
}

// "1000回" at the CPU 4 times slower: each press's own work on the page's thread, its handling
// and then the next frame's style, layout and paint, which must fit in one frame; and the time
// from its input to the frame the browser presents (Event Timing, in steps of 8 ms), beside the
// same for a page whose button only counts its clicks, which is how long this browser takes to
// present any change here.
async function presses(url, selector, count) {
  const page = await session.browser.newPage();
  const cdp = await page.createCDPSession();
  await page.goto(url);
  await page.waitForSelector(selector);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
  await page.evaluate((s) => {
    globalThis.frames = [];
    globalThis.work = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'click') {
          globalThis.frames.push(entry.duration);
        }
      }
    }).observe({ type: 'event', durationThreshold: 0 });
    // After the page's own handler: the press's handling so far, then the frame it draws.
    document.querySelector(s).addEventListener('pointerup', () => {
      globalThis.pressed = performance.now();
    });
    window.addEventListener('click', () => {
      const handled = performance.now();
      requestAnimationFrame(() => {
        const frame = performance.now();
        setTimeout(() => globalThis.work.push(handled - globalThis.pressed +
          performance.now() - frame));
      });
    });
  }, selector);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const box = await page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
  for (let i = 0; i < count; i++) {
    await page.mouse.click(box.x, box.y);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
      setTimeout(resolve, 50))));
  }
  await page.waitForFunction((n) => globalThis.work.length >= n, {}, count);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  const measured = await page.evaluate(() => ({ frames: globalThis.frames, work: globalThis.work }));
  await page.close();
  return measured;
}
{
  const server = await serve(site);
  const count = 30;
  const page = await presses(server.url, '#Button4[aria-describedby]', count);
  const plain = await presses(`data:text/html,${encodeURIComponent(
    '<button onclick="this.textContent = Number(this.textContent) + 1">0</button>')}`,
  'button', count);
  const highest = (values) => Math.max(...values);
  row(`"1000回" press's work, CPU / 4: its handling (1000 rolls, the page written) and the next ` +
    `frame's style, layout and paint (median of ${count}; highest)`,
    `${median(page.work).toFixed(1)} ms; ${highest(page.work).toFixed(1)} ms`, '<= 16.7 ms',
    median(page.work) <= 16.7);
  // Event Timing reports only the presses that took 16 ms or more.
  const late = (frames) => `${frames.length} of ${count} at 16 ms or more` +
    (frames.length ? `: median ${median(frames)} ms, highest ${highest(frames)} ms` : '');
  row('"1000回" press from its input to the frame presented, CPU / 4 (Event Timing, in 8 ms ' +
    'steps)', late(page.frames));
  row('the same for a button that only counts its clicks: how soon this browser presents any ' +
    'change', late(plain.frames));
  await server.close();
}
await session.close();

console.log(`- cpu: ${cpus()[0].model}`);
console.log(`- browser: ${version}, headless, its software renderer`);
const lighthouseVersion = JSON.parse(readFileSync(createRequire(import.meta.url)
  .resolve('lighthouse/package.json'), 'utf8')).version;
console.log(`- Lighthouse ${lighthouseVersion}, on Node ${process.versions.node}`);
console.log('\n| web page | figure | target | |\n|---|---|---|---|');
console.log(rows.join('\n'));
