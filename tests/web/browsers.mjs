// The three engines the page is tested in, each driven with real input: Chromium over the
// DevTools protocol and Firefox ESR over WebDriver BiDi (both through puppeteer-core), and
// WebKitGTK over classic WebDriver (selenium-webdriver, to a WebKitWebDriver the caller has
// started). Each is the machine's own browser, found on PATH; none is ever downloaded. Each
// starts with a profile of its own, in a folder that close() removes.
import { mkdtempSync, rmSync } from 'node:fs';
import { access, constants } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, delimiter } from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, By, Key } from 'selenium-webdriver';
import * as input from 'selenium-webdriver/lib/input.js';

// The first of `names` that is a program on PATH.
export async function onPath(...names) {
  for (const name of names) {
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
      try {
        await access(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} is on PATH`);
}

// Chromium without its calls home, which on a closed network it would retry forever; drawing
// with its software renderer. Its sandbox needs a user other than root.
const CHROMIUM_ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--enable-unsafe-swiftshader'];

// A page of a puppeteer browser, with the calls every engine's page answers.
class PuppeteerPage {
  constructor(page) {
    this.page = page;
    // What the page's console shows as an error or a warning, and its uncaught errors.
    this.complaints = [];
    page.on('console', (message) => {
      if (['error', 'warn', 'warning'].includes(message.type())) {
        this.complaints.push(`${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => this.complaints.push(`uncaught: ${error.message ?? error}`));
  }

  goto(url) {
    return this.page.goto(url);
  }

  // `fn`, a function of `args`, run in the page; its result.
  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async centre(selector) {
    const box = await this.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
    return box;
  }

  async click(selector) {
    const { x, y } = await this.centre(selector);
    await this.page.mouse.click(x, y);
  }

  async hover(selector, dx = 0) {
    const { x, y } = await this.centre(selector);
    await this.page.mouse.move(x + dx, y);
  }

  async tap(selector) {
    const { x, y } = await this.centre(selector);
    await this.page.touchscreen.tap(x, y);
  }

  key(name) {
    return this.page.keyboard.press(name);
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }
}

async function launchPuppeteer(options, folder) {
  const browser = await puppeteer.launch({ headless: true, userDataDir: folder, ...options });
  const [page] = await browser.pages();
  return {
    browser,
    page: new PuppeteerPage(page ?? await browser.newPage()),
    close: async () => {
      await browser.close();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Chromium, with `language` as the browser's language, or its languages, in the order of their
// preference, as "en-GB,ja": its own in the first of them; and `extraArgs` of the caller's.
export async function openChromium({ language = 'en-US', extraArgs = [] } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'dicetally-chromium-'));
  const args = [...CHROMIUM_ARGS, `--lang=${language.split(',')[0]}`,
    `--accept-lang=${language}`, ...extraArgs];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return launchPuppeteer({ executablePath: await onPath('chromium', 'chromium-browser'), args },
    folder);
}

// Firefox ESR, with `language` as openChromium takes it, and `prefs` of the caller's.
export async function openFirefox({ language = 'en-US', prefs = {} } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'dicetally-firefox-'));
  return launchPuppeteer({
    browser: 'firefox',
    executablePath: await onPath('firefox-esr', 'firefox'),
    extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language,
      'focusmanager.testmode': true, ...prefs },
  }, folder);
}

// The page of a WebKitGTK session, with the calls every engine's page answers.
class WebDriverPage {
  constructor(driver) {
    this.driver = driver;
  }

  goto(url) {
    return this.driver.get(url);
  }

  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async click(selector) {
    const element = await this.driver.findElement(By.css(selector));
    await this.driver.actions().move({ origin: element }).click().perform();
  }

  async hover(selector, dx = 0) {
    const element = await this.driver.findElement(By.css(selector));
    await this.driver.actions().move({ origin: element, x: Math.round(dx) }).perform();
  }

  async tap(selector) {
    const element = await this.driver.findElement(By.css(selector));
    const finger = new input.Pointer('finger', input.Pointer.Type.TOUCH);
    await this.driver.actions().insert(finger, finger.move({ origin: element }), finger.press(),
      finger.release()).perform();
  }

  key(name) {
    const key = { Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, ' ': Key.SPACE }[name];
    return this.driver.actions().keyDown(key).keyUp(key).perform();
  }

  async screenshot() {
    return Buffer.from(await this.driver.takeScreenshot(), 'base64');
  }
}

// WebKitGTK's MiniBrowser (`miniBrowser`), through the WebKitWebDriver listening on `port`.
export async function openWebKit({ port, miniBrowser }) {
  const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    }).build();
  await driver.manage().window().setRect({ width: 800, height: 600 });
  return { driver, page: new WebDriverPage(driver), close: () => driver.quit() };
}
