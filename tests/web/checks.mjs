import { readFileSync } from 'node:fs';

// What the browser tests share: the lines a test prints (`ok`, and `fail`, which throws, so that
// a test's `finally` blocks still close what it opened), `same` and `waitFor`, and the words the
// tests expect of the buttons, their own, written here once rather than read from the program.

// What Button1 to Button5 do, in each language the page speaks: each button's tooltip and its
// accessible description, from the tests' one table of them.
export const WHAT_BUTTONS_DO = Object.fromEntries(Object.entries(JSON.parse(
  readFileSync(new URL('../button_words.json', import.meta.url), 'utf8')))
  .filter(([language]) => language !== '_'));

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A test's checks. Where `runsIn` names what the test runs in (a browser, a server), each line
// says so: "FAILED (firefox): ...". `waitFor` waits `seconds` unless a call gives its own.
export function checks(runsIn, { seconds: waitSeconds = 10 } = {}) {
  const tag = runsIn === undefined ? '' : ` (${runsIn})`;
  function fail(what) {
    throw new Error(`FAILED${tag}: ${what}`);
  }
  function ok(what) {
    console.log(`ok${tag}: ${what}`);
  }
  function same(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected)) {
      fail(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
    }
  }
  // Tries `condition` until it gives something true, for up to `seconds`, and gives that; fails
  // naming `what` if it never does.
  async function waitFor(what, condition, seconds = waitSeconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const result = await condition();
      if (result) {
        return result;
      }
      if (Date.now() > end) {
        fail(`${what}: not within ${seconds} s`);
      }
      await sleep(50);
    }
  }
  return { fail, ok, same, waitFor };
}
