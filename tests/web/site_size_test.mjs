// The site's size as a first visit transfers it: every file the page loads or the service worker
// keeps, gzipped as a web server sends it, at most 60 KB together. Lists each file.
//   node site_size_test.mjs SITE
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const site = process.argv[2];
const LIMIT = 60 * 1024;
const worker = readFileSync(join(site, 'sw.js'), 'utf8');
const kept = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]).filter((name) => name !== './');
const loaded = new Set(['index.html', 'sw.js', ...kept]);
let total = 0;
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  const gzipped = /\.(woff2|png)$/.test(name) ? bytes.length : gzipSync(bytes, { level: 9 }).length;
  const counted = loaded.has(name);
  total += counted ? gzipped : 0;
  console.log(`${name.padEnd(30)} ${String(bytes.length).padStart(7)} ${String(gzipped)
    .padStart(7)} gzipped${counted ? '' : '  (not with the page)'}`);
}
console.log(`a first visit: ${total} bytes gzipped, at most ${LIMIT}`);
if (total > LIMIT) {
  console.error(`FAILED: a first visit would transfer ${total} bytes, more than ${LIMIT}`);
  process.exit(1);
}
