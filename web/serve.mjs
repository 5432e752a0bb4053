// A static web server for the site on this machine alone (127.0.0.1), as a school's server would
// host it: each file with its type, compressed with gzip where the browser takes it, and checked
// again on every load by its tag, which answers an unchanged file in a few headers (the service
// worker keeps the offline copy). Serves nothing outside the
// folder. `node web/serve.mjs FOLDER [PORT]` prints its address and serves until stopped; the
// browser tests and the benchmarks start it through serve().
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, realpath } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
// Already compressed, or too small to gain from it.
const STORED = new Set(['.woff2', '.png']);

// Serves `folder` on 127.0.0.1:`port` (0: any free port). Resolves to its address, the bytes it
// has sent, and a close().
export async function serve(folder, port = 0) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      const file = await realpath(join(root, path.endsWith('/') ? `${path}index.html` : path));
      if (!file.startsWith(root + sep) || !(extname(file) in TYPES) ||
          !['GET', 'HEAD'].includes(request.method)) {
        throw new Error('not served');
      }
      let body = await readFile(file);
      // A check that finds the file unchanged costs a few headers, not the file again.
      const tag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' });
        response.end();
        return;
      }
      const headers = { 'Content-Type': TYPES[extname(file)], 'Cache-Control': 'no-cache', ETag: tag };
      if (!STORED.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        body = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
        headers.Vary = 'Accept-Encoding';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  // Connections a browser keeps open would hold close() up: they end with the server.
  const sockets = new Set();
  let closedBytes = 0;  // what the connections that have ended sent
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // Every byte the server has sent, headers and all, as they went over the network.
    bytesSent: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, closedBytes),
    close: () => new Promise((resolve) => {
      server.close(() => resolve());
      for (const socket of sockets) {
        socket.destroy();
      }
    }),
  };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port ?? 0));
  console.log(`serving ${folder} at ${url}`);
}
