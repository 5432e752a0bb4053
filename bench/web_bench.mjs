// The web page as a pupil on school Wi-Fi meets it, measured in the machine's own Chromium on
// the site as script/web builds it, served from this machine with gzip as a school's server
// serves it:
// - the bytes a first visit transfers, headers and all, until the service worker holds the
//   whole site for offline use;
// - Lighthouse's mobile run (a mid-range phone, 150 ms round trips, 1.6 Mbit/s, the CPU 4 times
//   slower): first contentful paint, and the performance, accessibility and best-practice
//   scores;
// - a "1000回" press, at the CPU 4 times slower, from the input to the next painted frame, as
//   the browser's Event Timing reports it (in steps of 8 ms), and the press's own handling.
// Prints a table of each figure against its target, with the CPU and the browser's version.
//   node bench/web_bench.mjs SITE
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
const row = (measure, value, target, met) =>
  rows.push(`| ${measure} | ${value} | ${target} | ${met ? 'met' : 'NOT MET'} |`);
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
    `${(weight / 1024).toFixed(1)} KB`, '', true);
  await server.close();
}

// "1000回" at the CPU 4 times slower: each press from its input event to the next frame the
// browser presents, and its handling in the page.
{
  const server = await serve(site);
  const page = await session.browser.newPage();
  const cdp = await page.createCDPSession();
  await page.goto(server.url);
  await page.waitForFunction(() => document.getElementById('Label3').hasAttribute('aria-label'));
  await page.evaluate(() => {
    globalThis.presses = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'click' && entry.target?.id === 'Button4') {
          globalThis.presses.push({ frame: entry.duration,
            handling: entry.processingEnd - entry.processingStart });
        }
      }
    }).observe({ type: 'event', durationThreshold: 0, buffered: false });
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const box = await page.evaluate(() => {
    const r = document.getElementById('Button4').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const presses = 30;
  for (let i = 0; i < presses; i++) {
    await page.mouse.click(box.x, box.y);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
      setTimeout(resolve, 50))));
  }
  await page.waitForFunction((n) => globalThis.presses.length >= n, {}, presses);
  const measured = await page.evaluate(() => globalThis.presses);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const frames = measured.map((press) => press.frame);
  const handling = measured.map((press) => press.handling);
  row(`"1000回" press to the next painted frame, CPU / 4 (median of ${presses}; highest)`,
    `${median(frames)} ms; ${Math.max(...frames)} ms`, '<= 16.7 ms', Math.max(...frames) <= 16.7);
  row('of which the press\'s own handling: 1000 rolls and the page written (median; highest)',
    `${median(handling).toFixed(1)} ms; ${Math.max(...handling).toFixed(1)} ms`, '', true);
  await page.close();
  await server.close();
}
await session.close();

console.log(`- cpu: ${cpus()[0].model}`);
console.log(`- browser: ${version}, headless, its software renderer`);
console.log('\n| web page | figure | target | |\n|---|---|---|---|');
console.log(rows.join('\n'));
