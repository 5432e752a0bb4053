// The page's words on their own (web/words_rules.js), under Node's test runner: the bars' names
// and the chart's tooltip for each picture of tests/words_cases.json, in English and Japanese,
// which the window's words (window_texts_test) say of the same pictures; and the number by which
// a count chooses its plural form, past an int's range too.
//   node --test words_rules_test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

const at = (path) => fileURLToPath(new URL(path, import.meta.url));
// words_rules.js is a part of the page's one script, not a module: its two names, taken out.
const { Words, pluralNumber, chooseLanguage } = new Function(
  `${readFileSync(at('../../web/words_rules.js'), 'utf8')}\n` +
  'return { Words, pluralNumber, chooseLanguage };')();
// The translations as the site takes them in, by make_site.py, with Debian's Python (-B: no
// compiled copy left in the source tree).
const translationsDir = at('../../translations/');
const translations = JSON.parse(execFileSync('/usr/bin/python3', ['-B', '-c',
  'import json, sys; sys.path.insert(0, sys.argv[1]); import make_site; ' +
  'print(json.dumps(make_site.translations_of(sys.argv[2:]), ensure_ascii=False))',
  at('../../web/'), ...readdirSync(translationsDir).filter((name) =>
    /^dicetally_.*\.ts$/.test(name)).map((name) => translationsDir + name)],
{ encoding: 'utf8' }));
const { cases } = JSON.parse(readFileSync(at('../words_cases.json'), 'utf8'));

for (const language of ['en', 'ja']) {
  test(`the bars' names and the chart's tooltip in ${language}`, async (t) => {
    const words = new Words(language, translations[language]);
    for (const row of cases) {
      await t.test(row.name, () => {
        const picture = { total: BigInt(row.total), counts: row.counts.map(BigInt),
          percents: row.percents };
        assert.deepEqual([1, 2, 3, 4, 5, 6].map((face) => words.barName(picture, face)),
          row[language].names);
        assert.equal(words.chart(picture), row[language].chart);
      });
    }
  });
}

// The browser's language chooses the translation as the desktop's does (window_texts_test), by
// language and script, never by region, told by the words of Button4.
const languageCases = JSON.parse(readFileSync(at('../language_cases.json'), 'utf8'));
const button4 = 'Roll the die 1000 times';
test('the language a browser\'s language has', () => {
  for (const row of languageCases.choices) {
    const language = chooseLanguage([row.tag], translations);
    assert.equal(translations[language][button4] ?? button4, row.button4, `for ${row.tag}`);
  }
  // The first of the browser's languages that has a translation.
  assert.equal(chooseLanguage(['fr-FR', 'zh-TW', 'vi', 'ja'], translations), 'vi');
  assert.equal(chooseLanguage(['not a tag', 'es-MX'], translations), 'es');
});

// Each language's plural forms, as the window's Qt rules choose them.
test('each language\'s plural forms', async (t) => {
  for (const { tag, rows } of languageCases.plurals) {
    await t.test(tag, () => {
      const words = new Words(chooseLanguage([tag], translations),
        translations[chooseLanguage([tag], translations)]);
      for (const row of rows) {
        const total = BigInt(row.count);
        const picture = { total, counts: [total, 0n, 0n, 0n, 0n, 0n],
          percents: [100, 0, 0, 0, 0, 0] };
        assert.equal(words.barName(picture, 1), row.name, `for ${row.count}`);
        assert.equal(words.chart(picture).split('\n').at(-1), row.last, `for ${row.count}`);
      }
    });
  }
});

// Counts within an int are their own number; past it, their last nine digits plus a billion.
test('the number that chooses a count\'s plural form', () => {
  for (const [count, number] of [[0n, 0], [1n, 1], [2n, 2], [2147483647n, 2147483647],
    [2147483648n, 1147483648], [2147483649n, 1147483649], [3000000001n, 1000000001],
    [9223372036854775807n, 1854775807]]) {
    assert.equal(pluralNumber(count), number, `for ${count}`);
  }
});
