// The page's words on their own (web/words_rules.js), under Node's test runner: the bars' names
// and the chart's tooltip for each picture of tests/words_cases.json, in English and Japanese,
// which the window's words (window_texts_test) say of the same pictures; and the number by which
// a count chooses its plural form, past an int's range too. With them, the page's choice of its
// language (web/language_choice.js) among the translations' names that make_site.py gives it.
//   node --test words_rules_test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

const at = (path) => fileURLToPath(new URL(path, import.meta.url));
// Each is a part of one of the page's scripts, not a module: their names, taken out.
const wordsRules = at('../../web/words_rules.js');
const { Words, pluralNumber, PLURAL_FORMS } = new Function(
  `${readFileSync(wordsRules, 'utf8')}\nreturn { Words, pluralNumber, PLURAL_FORMS };`)();
const { chooseLanguage } = new Function(
  `${readFileSync(at('../../web/language_choice.js'), 'utf8')}\nreturn { chooseLanguage };`)();
// The translations as the site takes them in, by make_site.py, with Debian's Python (-B: no
// compiled copy left in the source tree), and the names of those it lets the page choose; and
// those it would with a translation more, French, that the words have no plural rule for.
const translationsDir = at('../../translations/');
const { translations, names, namesWithFrench } = JSON.parse(execFileSync('/usr/bin/python3', [
  '-B', '-c',
  'import json, pathlib, sys; sys.path.insert(0, sys.argv[1]); import make_site; ' +
  'words_rules = pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"); ' +
  'translations = make_site.translations_of(sys.argv[3:]); ' +
  'print(json.dumps({"translations": translations, ' +
  '"names": make_site.language_names(translations, words_rules), ' +
  '"namesWithFrench": make_site.language_names({**translations, "fr": {}}, words_rules)}, ' +
  'ensure_ascii=False))',
  at('../../web/'), wordsRules, ...readdirSync(translationsDir).filter((name) =>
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
    const language = chooseLanguage([row.tag], names);
    assert.equal(translations[language][button4] ?? button4, row.button4, `for ${row.tag}`);
  }
  // The first of the browser's languages that has a translation.
  assert.equal(chooseLanguage(['fr-FR', 'zh-TW', 'vi', 'ja'], names), 'vi');
  assert.equal(chooseLanguage(['not a tag', 'es-MX'], names), 'es');
});

// The page chooses among every translation that its words have a plural rule for, as the rules
// themselves name them, and never one without (French, here).
test('the translations the page chooses among', () => {
  const ruled = Object.keys(translations).filter((language) => language in PLURAL_FORMS);
  assert.deepEqual([...names].sort(), ruled.sort());
  assert.deepEqual([...namesWithFrench].sort(), [...names].sort());
});

// Each language's plural forms, as the window's Qt rules choose them.
test('each language\'s plural forms', async (t) => {
  for (const { tag, rows } of languageCases.plurals) {
    await t.test(tag, () => {
      const language = chooseLanguage([tag], names);
      const words = new Words(language, translations[language]);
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
