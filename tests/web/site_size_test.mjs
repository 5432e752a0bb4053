// The site's size as a first visit transfers it, in each of the page's languages: every file the
// page loads, gzipped as a web server sends it, the fonts that a page in that language draws
// with among them, then what the service worker keeps besides, every other language's font too,
// which it fetches as the page opens: at most 60 KB together in every language. Lists each file.
//   node site_size_test.mjs SITE
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const site = process.argv[2];
const LIMIT = 60 * 1024;
const worker = readFileSync(join(site, 'sw.js'), 'utf8');
const kept = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]).filter((name) => name !== './');
const loaded = new Set(['index.html', 'sw.js', ...kept]);
const sizes = new Map();
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  const gzipped = /\.(woff2|png)$/.test(name) ? bytes.length : gzipSync(bytes, { level: 9 }).length;
  sizes.set(name, gzipped);
  console.log(`${name.padEnd(30)} ${String(bytes.length).padStart(7)} ${String(gzipped)
    .padStart(7)} gzipped${loaded.has(name) ? '' : '  (not with the page)'}`);
}
const sum = (names) => names.reduce((total, name) => total + sizes.get(name), 0);

// The fonts that a page in each language fetches itself, by their names before the hash (as
// page_test sees a real browser fetch them); every other file the page loads in every language.
const FONTS = {
  en: ['dicetally'], pt: ['dicetally'], es: ['dicetally'], fil: ['dicetally'], vi: ['dicetally'],
  ja: ['dicetally', 'dicetally-ja'], zh_Hans: ['dicetally', 'dicetally-zh'],
};
const fontOf = (name) => /^(.*)\.[0-9a-f]{10}\.woff2$/.exec(name)?.[1];
const fonts = [...loaded].filter(fontOf);
if (fonts.length !== 3) {
  console.error(`FAILED: the worker keeps the fonts ${JSON.stringify(fonts)}, not three`);
  process.exit(1);
}
let failed = false;
for (const [language, faces] of Object.entries(FONTS)) {
  const page = [...loaded].filter((name) => !fontOf(name) || faces.includes(fontOf(name)));
  const total = sum([...loaded]);
  console.log(`a first visit in ${language}: ${total} bytes gzipped, at most ${LIMIT}; the ` +
    `page itself ${sum(page)} with ${faces.join(' and ')}, the worker's copy of the rest ` +
    `${total - sum(page)}`);
  if (faces.some((face) => !fonts.some((name) => fontOf(name) === face))) {
    console.error(`FAILED: the site has no font of ${faces} for ${language}`);
    failed = true;
  }
  if (total > LIMIT) {
    console.error(`FAILED: a first visit in ${language} would transfer ${total} bytes, more ` +
      `than ${LIMIT}`);
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
