// A pupil who returns to the page after the school has published a new version of the site: the
// new version at the latest on the second load, and never a mix of two versions, from an
// ordinary web server that sends Last-Modified and no Cache-Control (Python's http.server), which
// leaves a browser to guess how long it may keep each file without asking.
//
// The test makes three versions of the site with make_site.py and the build's own arguments,
// each marked where the page, the script and the style show it: version 1; version 2, all three
// changed; version 3, the page alone changed (its file keeps its name: only the worker's version
// tells it apart). It publishes version 1 in a sub-folder of the server, as the unpacked ZIP,
// visits it twice with one profile, then unpacks each later version over the folder with the
// file dates a ZIP keeps (older than now, the earlier version's older still), and loads the
// page until it shows the new version: at most twice. On every load the page's, the script's
// and the style's marks must be those of one published version. After the first load that
// still shows the old version, a press on it stays on it while the new worker takes over: no
// page with rolls on it is reloaded under the pupil.
//
//   node update_test.mjs chromium|firefox|webkit --arguments SITE.arguments --make-site MAKE_SITE
//     --python PYTHON [--webdriver-port PORT --minibrowser PROGRAM]   (WebKit: its driver)
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync,
  utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';
import { openChromium, openFirefox, openWebKit } from './browsers.mjs';
import { checks, sleep } from './checks.mjs';

const { positionals: [engine], values: options } = parseArgs({
  allowPositionals: true,
  options: {
    arguments: { type: 'string' },
    'make-site': { type: 'string' },
    python: { type: 'string' },
    'webdriver-port': { type: 'string' },
    minibrowser: { type: 'string' },
  },
});

const { fail, ok, waitFor } = checks(engine, { seconds: 20 });

// Each version's marks: the page's, the script's and the style's.
const VERSIONS = [
  { name: 'version 1', marks: { page: '1', script: '1', style: '1' } },
  { name: 'version 2', marks: { page: '2', script: '2', style: '2' } },
  { name: 'version 3', marks: { page: '3', script: '2', style: '2' } },
];
const DAY = 24 * 60 * 60 * 1000;
// The file dates of each version as unpacked: a month ago, three days ago, yesterday.
const AGES = [30 * DAY, 3 * DAY, 1 * DAY];

const work = mkdtempSync(join(tmpdir(), 'dicetally-update-'));

// The site of `version`, made from copies of the page's sources with its marks in them.
function makeSite({ marks }, index) {
  const lines = readFileSync(options.arguments, 'utf8').split('\n').filter(Boolean);
  const sources = join(work, `sources-${index + 1}`);
  mkdirSync(sources);
  const marked = {
    'index.html.in': (text) => text.replace('<html lang="en">',
      `<html lang="en" data-version="${marks.page}">`),
    'dicetally.css': (text) => `${text}\n:root { --site-version: "${marks.style}"; }\n`,
    'dicetally.js': (text) =>
      `${text}\ndocument.documentElement.dataset.scriptVersion = '${marks.script}';\n`,
  };
  const pages = lines.indexOf('--pages');
  for (let i = pages + 1; i < lines.length && !lines[i].startsWith('--'); i++) {
    const name = basename(lines[i]);
    const text = readFileSync(lines[i], 'utf8');
    const changed = marked[name]?.(text) ?? text;
    if (marked[name] && changed === text) {
      fail(`the mark could not be put into ${name}`);
    }
    writeFileSync(join(sources, name), changed);
    lines[i] = join(sources, name);
  }
  const out = join(work, `site-${index + 1}`);
  execFileSync(options.python, ['-B', options['make-site'], '--out', out, ...lines],
    { stdio: 'inherit' });
  // The version's part of its cache's name, which the worker's folder follows.
  const cache = /const CACHE = `(dicetally-[0-9a-f]+) /.exec(readFileSync(join(out, 'sw.js'),
    'utf8'))[1];
  return { out, cache };
}

// Unpacks `site` over `folder` as unzip does: every file written, none removed, each dated `age`
// ago.
function publish(site, folder, age) {
  mkdirSync(folder, { recursive: true });
  const date = new Date(Date.now() - age);
  for (const name of readdirSync(site)) {
    copyFileSync(join(site, name), join(folder, name));
    utimesSync(join(folder, name), date, date);
  }
}

// Python's http.server on a free port of 127.0.0.1, serving `root`: Last-Modified, no
// Cache-Control. Its log of requests, and a stop().
async function startServer(root) {
  const server = spawn(options.python, ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0',
    '--directory', root], { stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  let output = '';
  server.stdout.on('data', (data) => {
    output += data;
  });
  server.stderr.on('data', (data) => log.push(...String(data).trim().split('\n')));
  const exited = new Promise((resolve) => server.once('exit', resolve));
  const port = await waitFor('the server starts', () =>
    /Serving HTTP on \S+ port (\d+)/.exec(output)?.[1], 10);
  return {
    url: `http://127.0.0.1:${port}/`,
    log,
    stop: async () => {
      server.kill();
      await exited;
    },
  };
}

// The marks the page shows once loaded, read from the page, the script and the style.
function shownMarks() {
  const root = document.documentElement;
  if (!document.getElementById('Label3')?.hasAttribute('aria-label') ||
      !root.dataset.scriptVersion) {
    return null;
  }
  return { page: root.dataset.version ?? null, script: root.dataset.scriptVersion,
    style: getComputedStyle(root).getPropertyValue('--site-version').trim().replace(/"/g, '') };
}

const versionOf = (marks) => VERSIONS.find((version) =>
  JSON.stringify(version.marks) === JSON.stringify(marks));

// Loads `url` and gives the version it shows, failing on a mix of versions or one not yet
// published.
async function load(page, url, published, what) {
  await page.goto(url);
  const marks = await waitFor(`${what}: the page loads`, () => page.evaluate(shownMarks));
  const version = versionOf(marks);
  if (!version || VERSIONS.indexOf(version) >= published) {
    fail(`${what}: a mix of versions, or one not published: ${JSON.stringify(marks)}`);
  }
  return version;
}

// The versions whose caches the page's origin holds.
const cacheNames = (page) => page.evaluate(async () =>
  (await caches.keys()).map((name) => name.split(' ')[0]).sort());

async function main() {
  const sites = VERSIONS.map(makeSite);
  const root = join(work, 'www');
  const folder = join(root, 'school', 'dicetally');
  publish(sites[0].out, folder, AGES[0]);
  const server = await startServer(root);
  const url = `${server.url}school/dicetally/`;
  const open = { chromium: openChromium, firefox: openFirefox,
    webkit: () => openWebKit({ port: options['webdriver-port'],
      miniBrowser: options.minibrowser }) };
  const session = await open[engine]();
  const { page } = session;
  try {
    for (const visit of ['a first visit', 'a second visit']) {
      const version = await load(page, url, 1, `version 1, ${visit}`);
      await waitFor(`version 1, ${visit}: the worker in charge with its cache`, async () =>
        await page.evaluate(() => navigator.serviceWorker.controller !== null) &&
        JSON.stringify(await cacheNames(page)) === JSON.stringify([sites[0].cache]));
      ok(`version 1, ${visit}: shows ${version.name}, its worker in charge`);
    }
    for (const next of [1, 2]) {
      publish(sites[next].out, folder, AGES[next]);
      const newest = VERSIONS[next];
      const seen = [];
      for (let loads = 1; ; loads++) {
        const what = `${newest.name} published, load ${loads}`;
        const version = await load(page, url, next + 1, what);
        seen.push(version.name);
        if (version === newest) {
          break;
        }
        if (loads === 2) {
          fail(`${what}: still ${version.name} (loads: ${seen.join(', ')}); the server saw:\n` +
            server.log.join('\n'));
        }
        // Rolls on the old version's page, which stays as it is while the new worker installs
        // and takes over.
        await page.click('#Button2');
        await waitFor(`${what}: the press`, () => page.evaluate(() =>
          /Total:10:/.test(document.getElementById('Label1').textContent)));
        await page.evaluate(() => {
          globalThis.pressedOnThisPage = true;
        });
        await waitFor(`${what}: the new worker installed`, () => page.evaluate(async (cache) => {
          const registration = await navigator.serviceWorker.getRegistration();
          return (await caches.keys()).some((name) => name.startsWith(`${cache} `)) &&
            registration && !registration.installing;
        }, sites[next].cache));
        // Its activation, which drops the old cache, if it has come.
        const end = Date.now() + 5000;
        while (Date.now() < end && (await cacheNames(page)).length > 1) {
          await sleep(50);
        }
        const still = await page.evaluate(() => globalThis.pressedOnThisPage === true &&
          /Total:10:/.test(document.getElementById('Label1').textContent));
        if (!still) {
          fail(`${what}: the page with rolls on it was reloaded under the pupil`);
        }
      }
      ok(`${newest.name} published over ${VERSIONS[next - 1].name}: ${seen.map((name, i) =>
        `load ${i + 1} showed ${name}`).join(', ')}, never a mix; the rolls on an old page kept`);
    }
  } finally {
    await session.close();
    await server.stop();
    rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.message ?? error);
  rmSync(work, { recursive: true, force: true });
  process.exit(1);
});
