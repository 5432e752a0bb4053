// The site as a school hosts it: copied into two folders of one web site (/maths/dicetally/ and
// /science/dicetally/, there as another version of the site) on a real web server, Debian's nginx with its stock types of files or
// Python's http.server, each started here on 127.0.0.1 alone. In Chromium, in each folder: the
// page loads and rolls, its service worker's scope is its folder, its manifest parses and the
// page is installable, as an app of its own, which the other folder's copy is not; with the
// server stopped, the folder's address, its index.html and the app's start page load from the
// worker alone, in the page's own font, and roll. The same site seen from another machine, over
// plain http (no secure context, so no service worker), loads and rolls with no uncaught error.
// In Firefox ESR: each folder loads, rolls, and reloads offline.
//
//   node hosting_test.mjs nginx|python --site DIR [--nginx PROGRAM]
import { spawn } from 'node:child_process';
import { chmodSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync,
  chownSync, lstatSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { openChromium, openFirefox } from './browsers.mjs';
import { checks } from './checks.mjs';

const { positionals: [kind], values: options } = parseArgs({
  allowPositionals: true,
  options: { site: { type: 'string' }, nginx: { type: 'string', default: '/usr/sbin/nginx' } },
});
const FOLDERS = ['maths/dicetally/', 'science/dicetally/'];
// A name of the school's server as another machine reaches it, which Chromium resolves to this
// one: an address over plain http that is not this machine's own, so not a secure context.
const SCHOOL = 'school.test';

const { fail, ok, same, waitFor } = checks(kind);

// A port of 127.0.0.1 that nothing listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// nginx as a school runs it, with Debian's own types of files, but as a process of the test's:
// in the foreground, on `port` of 127.0.0.1, with its pid, logs and temporary files in `state`.
// Where the test runs as root, nginx runs as nobody, as its workers would.
function nginxCommand(root, state, port) {
  const paths = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map((name) =>
    `  ${name}_temp_path ${join(state, name)};`).join('\n');
  writeFileSync(join(state, 'nginx.conf'), `daemon off;
worker_processes 1;
pid ${join(state, 'nginx.pid')};
error_log ${join(state, 'error.log')};
events { worker_connections 64; }
http {
  # As Debian's own nginx.conf has it.
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  sendfile on;
  tcp_nopush on;
  gzip on;
  access_log ${join(state, 'access.log')};
${paths}
  server {
    listen 127.0.0.1:${port};
    root ${root};
  }
}
`);
  const nginx = [options.nginx, '-p', state, '-c', join(state, 'nginx.conf'), '-e',
    join(state, 'error.log')];
  return process.getuid?.() === 0
    ? ['setpriv', '--reuid=nobody', '--regid=nogroup', '--clear-groups', ...nginx] : nginx;
}

function pythonCommand(root, state, port) {
  return ['/usr/bin/python3', '-m', 'http.server', '--bind', '127.0.0.1', String(port),
    '--directory', root];
}

// Everything under `path` made the user nobody's, for a server run as nobody.
function giveToNobody(path) {
  chownSync(path, 65534, 65534);
  if (lstatSync(path).isDirectory()) {
    for (const name of readdirSync(path)) {
      giveToNobody(join(path, name));
    }
  }
}

// The web server of `kind` serving `root`, answering on the folders' addresses: its address and
// a stop() that ends it and waits for it to have ended. On a port another process took between
// the choice and the start, once more on another.
async function startServer(root, state) {
  for (let attempt = 1; ; attempt++) {
    const port = await freePort();
    const [program, ...args] = (kind === 'nginx' ? nginxCommand : pythonCommand)(root, state,
      port);
    const child = spawn(program, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    child.stderr.on('data', (data) => {
      said += data;
    });
    const ended = new Promise((resolve) => child.once('exit', (code, signal) =>
      resolve(code ?? signal)));
    let exited = null;
    ended.then((how) => {
      exited = how;
    });
    const url = `http://127.0.0.1:${port}/`;
    const answers = async () => {
      try {
        return (await fetch(`${url}${FOLDERS[0]}`)).status === 200;
      } catch {
        return false;
      }
    };
    try {
      await waitFor(`${kind} answering at ${url}${FOLDERS[0]}`, async () =>
        exited !== null || await answers());
    } catch (error) {
      child.kill('SIGKILL');
      throw error;
    }
    if (exited === null) {
      return {
        url,
        port,
        stop: async () => {
          if (exited === null) {
            child.kill('SIGTERM');
            await ended;
          }
        },
      };
    }
    if (attempt === 3 || !/in use/i.test(said)) {
      fail(`${kind} ended (${exited}) before it answered: ${said}`);
    }
  }
}

// The page, not the browser's page of a load that failed, with its core loaded.
const ready = (page) => () => page.evaluate(() =>
  document.getElementById('Label3')?.hasAttribute('aria-label') ?? false);

// A click on button `number`, and the status line it gives, which must show `total` rolls.
async function press(page, number, total, what) {
  await page.click(`#Button${number}`);
  const status = await waitFor(`${what}: the status line after button ${number}`, () =>
    page.evaluate((t) => {
      const text = document.getElementById('Label1').textContent;
      return text.includes(`Total:${t}:`) && text;
    }, total));
  return status;
}

// The faces of the page's CSS, once the browser has loaded what it needs: every page's face
// loaded, and none failed (a language's own face a page in another language never loads).
async function checkFonts(page, what) {
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((face) => `${face.family.replace(/"/g, '')} ${face.status}`);
  });
  if (!faces.includes('dicetally loaded') || faces.some((face) => face.endsWith(' error'))) {
    fail(`${what}: the page's fonts are ${JSON.stringify(faces)}`);
  }
  return faces;
}

// Opens `url` in `page` and waits for its core; a navigation the browser could not make fails.
async function open(page, url, what) {
  try {
    await page.goto(url);
  } catch (error) {
    fail(`${what}: ${url} does not load: ${error.message}`);
  }
  await waitFor(`${what}: ${url} loads`, ready(page));
}

// The worker that controls the page: its scope and its script, once it has taken the page.
const workerOf = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const controller = navigator.serviceWorker.controller;
  return registration && controller &&
    { scope: registration.scope, script: controller.scriptURL };
});

// One folder's copy, online, in the browser's own profile (Chromium installs no app from a
// private window): loads, rolls, its worker's scope is the folder, its manifest parses, it is
// installable, and its app id is its own. Gives the page, its DevTools session and what the
// manifest says.
async function checkFolderOnline(browser, folder) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const cdp = await page.createCDPSession();
  await open(page, folder, 'online');
  const status = await press(page, 4, 1000, folder);
  const worker = await waitFor(`the service worker of ${folder} takes the page`, () =>
    workerOf(page));
  same(`the service worker of ${folder}`, worker, { scope: folder, script: `${folder}sw.js` });
  await checkFonts(page, `${folder} online`);
  const manifest = await cdp.send('Page.getAppManifest');
  same(`the manifest of ${folder}: its address and errors`, [manifest.url, manifest.errors],
    [`${folder}manifest.webmanifest`, []]);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  same(`installability errors of ${folder}`, installabilityErrors, []);
  // An app's id is the page it starts at, unless the manifest names another; two copies on one
  // site are two apps only if each one's id lies in its own folder.
  const { appId, recommendedId } = await cdp.send('Page.getAppId');
  same(`the app id of ${folder}`, appId, folder);
  same(`the uncaught errors in ${folder}`, errors, []);
  const start = new URL(JSON.parse(manifest.data).start_url, manifest.url).href;
  ok(`${folder}: loads, "1000回" gives "${status}", the service worker's scope is the ` +
    `folder, the manifest parses, installable, app id ${appId} (recommended id ` +
    `${recommendedId}), starting at ${start}`);
  return { page, cdp, appId, start, errors };
}

// The same copy with its server stopped: the folder's address, its index.html and the app's
// start page each load from the service worker alone, in the page's font, and roll.
async function checkFolderOffline({ page, start, errors }, folder) {
  // A tab in the background draws nothing, and so takes no click.
  await page.bringToFront();
  await page.reload();
  await waitFor(`${folder} reloaded offline, from the service worker`, ready(page));
  await press(page, 3, 100, `${folder} offline`);
  const faces = await checkFonts(page, `${folder} offline`);
  // Every font of the page's style, the faces of languages this page did not load among them:
  // a pupil whose browser is in another language has the words in their forms offline too.
  const fonts = await page.evaluate(() => Promise.all([...document.styleSheets]
    .flatMap((sheet) => [...sheet.cssRules]).filter((rule) => rule instanceof CSSFontFaceRule)
    .map(async (rule) => {
      const url = /url\("?([^")]*)"?\)/.exec(rule.style.getPropertyValue('src'))[1];
      return `${url} ${(await fetch(url)).status}`;
    })));
  if (fonts.length < 2 || fonts.some((font) => !font.endsWith(' 200'))) {
    fail(`${folder} offline: the page's fonts from the service worker: ${JSON.stringify(fonts)}`);
  }
  for (const url of [`${folder}index.html`, start]) {
    await open(page, url, 'offline');
    await press(page, 2, 10, `${url} offline`);
    await checkFonts(page, `${url} offline`);
  }
  same(`the uncaught errors in ${folder} offline`, errors, []);
  ok(`${folder} offline: the folder, index.html and the app's start page load from the ` +
    `service worker and roll, in ${faces.join(', ')}; the worker has ${fonts.join(', ')}`);
}

// The site as another machine sees it, over plain http: no secure context, no service worker,
// and the page works all the same.
async function checkInsecure(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    const url = `http://${SCHOOL}:${server.port}/${FOLDERS[0]}`;
    await open(page, url, 'over plain http');
    same(`${url}: a secure context, a service worker`, await page.evaluate(() =>
      [isSecureContext, 'serviceWorker' in navigator]), [false, false]);
    const status = await press(page, 4, 1000, url);
    await checkFonts(page, url);
    // The page's last moment to fail: its module has run to its end.
    await press(page, 5, 0, `${url}, RESET`);
    same(`the uncaught errors in ${url}`, errors, []);
    ok(`${url}, not a secure context, no service worker: loads, "1000回" gives "${status}", ` +
      'RESET, no uncaught error');
  } finally {
    await context.close();
  }
}

async function checkChromium(root, state) {
  const server = await startServer(root, state);
  const session = await openChromium({ extraArgs: [`--host-resolver-rules=MAP ${SCHOOL} 127.0.0.1`] });
  try {
    const folders = FOLDERS.map((folder) => `${server.url}${folder}`);
    const copies = [];
    for (const folder of folders) {
      copies.push(await checkFolderOnline(session.browser, folder));
    }
    if (copies[0].appId === copies[1].appId) {
      fail(`the two folders are one app, ${copies[0].appId}`);
    }
    ok(`two folders, two apps: ${copies.map((copy) => copy.appId).join(' and ')}`);
    await checkInsecure(session.browser, server);

    await server.stop();
    // What the browser's own cache holds would hide a file the worker does not keep.
    await copies[0].cdp.send('Network.clearBrowserCache');
    for (const [index, folder] of folders.entries()) {
      await checkFolderOffline(copies[index], folder);
    }
  } finally {
    await session.close();
    await server.stop();
  }
}

// Firefox ESR, its own cache off, so that offline only the worker answers: each folder loads,
// rolls, and reloads offline, by its address and as index.html.
async function checkFirefox(root, state) {
  const server = await startServer(root, state);
  const session = await openFirefox({ prefs: { 'browser.cache.disk.enable': false,
    'browser.cache.memory.enable': false } });
  try {
    const folders = FOLDERS.map((folder) => `${server.url}${folder}`);
    const pages = [];
    for (const folder of folders) {
      const page = await session.browser.newPage();
      pages.push(page);
      await open(page, folder, 'online in Firefox');
      await press(page, 4, 1000, `${folder} in Firefox`);
      same(`the service worker of ${folder} in Firefox`, await waitFor(
        `the service worker of ${folder} takes the page in Firefox`, () => workerOf(page)),
      { scope: folder, script: `${folder}sw.js` });
      await checkFonts(page, `${folder} in Firefox`);
    }
    await server.stop();
    for (const [index, folder] of folders.entries()) {
      const page = pages[index];
      await page.bringToFront();
      await page.reload();
      await waitFor(`${folder} reloaded offline in Firefox`, ready(page));
      await press(page, 3, 100, `${folder} offline in Firefox`);
      await open(page, `${folder}index.html`, 'offline in Firefox');
      // (Whether the font is kept offline is Chromium's check: Firefox keeps the faces it has
      // loaded for as long as it runs.)
      await press(page, 2, 10, `${folder}index.html offline in Firefox`);
      ok(`Firefox: ${folder} loads, rolls, its worker's scope is the folder; offline the ` +
        'folder and index.html load and roll');
    }
  } finally {
    await session.close();
    await server.stop();
  }
}

async function main() {
  const work = mkdtempSync(join(tmpdir(), `dicetally-hosting-${kind}-`));
  try {
    const root = join(work, 'www');
    for (const folder of FOLDERS) {
      cpSync(options.site, join(root, folder), { recursive: true });
    }
    // The second folder's copy another version of the site, as where one teacher has put a new
    // one up and the other not: its worker keeps the site in a cache of another name.
    const worker = join(root, FOLDERS[1], 'sw.js');
    const older = readFileSync(worker, 'utf8').replace(/(const CACHE = .)dicetally-/,
      '$1dicetally-older-');
    if (older === readFileSync(worker, 'utf8')) {
      fail(`no cache name of the form this test changes in ${worker}`);
    }
    writeFileSync(worker, older);
    for (const browser of [checkChromium, checkFirefox]) {
      const state = mkdtempSync(join(work, 'server-'));
      if (kind === 'nginx' && process.getuid?.() === 0) {
        chmodSync(work, 0o755);
        giveToNobody(root);
        giveToNobody(state);
      }
      await browser(root, state);
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

if (!['nginx', 'python'].includes(kind) || !options.site) {
  console.error('usage: node hosting_test.mjs nginx|python --site DIR [--nginx PROGRAM]');
  process.exit(2);
}
main().catch((error) => {
  console.error(error.message ?? error);
  process.exit(1);
});
