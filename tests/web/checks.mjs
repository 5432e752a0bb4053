// What the browser tests share: the lines a test prints (`ok`, and `fail`, which throws, so that
// a test's `finally` blocks still close what it opened), `same` and `waitFor`, and the words the
// tests expect of the buttons, their own, written here once rather than read from the program.

// What Button1 to Button5 do, in each language the page speaks: each button's tooltip and its
// accessible description.
export const WHAT_BUTTONS_DO = {
  en: ['Roll the die once', 'Roll the die 10 times', 'Roll the die 100 times',
    'Roll the die 1000 times', 'Set every count to zero'],
  ja: ['サイコロを1回振る', 'サイコロを10回振る', 'サイコロを100回振る',
    'サイコロを1000回振る', 'すべての回数を0に戻す'],
  pt: ['Jogar o dado uma vez', 'Jogar o dado 10 vezes', 'Jogar o dado 100 vezes',
    'Jogar o dado 1000 vezes', 'Zerar todas as contagens'],
  zh_Hans: ['掷一次骰子', '掷10次骰子', '掷100次骰子', '掷1000次骰子', '把所有次数清零'],
  fil: ['Ihagis ang dais nang isang beses', 'Ihagis ang dais nang 10 beses',
    'Ihagis ang dais nang 100 beses', 'Ihagis ang dais nang 1000 beses',
    'Gawing zero ang lahat ng bilang'],
  es: ['Tirar el dado una vez', 'Tirar el dado 10 veces', 'Tirar el dado 100 veces',
    'Tirar el dado 1000 veces', 'Poner a cero todas las cuentas'],
  vi: ['Tung xúc xắc một lần', 'Tung xúc xắc 10 lần', 'Tung xúc xắc 100 lần',
    'Tung xúc xắc 1000 lần', 'Đưa mọi số lần về 0'],
};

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
