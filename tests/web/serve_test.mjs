// `script/web --serve` serves the site to this machine alone: its command, web/serve.mjs, answers
// on 127.0.0.1, and the one socket listening on its port is bound to 127.0.0.1, as the kernel
// lists it, so that no other machine reaches it; nor does a connection to any other address of
// this machine's.
//   node serve_test.mjs SITE
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { connect } from 'node:net';
import { networkInterfaces } from 'node:os';
import { fileURLToPath } from 'node:url';
import { checks } from './checks.mjs';

const site = process.argv[2];
const SERVE = fileURLToPath(new URL('../../web/serve.mjs', import.meta.url));

const { fail } = checks();

// The local addresses of the sockets listening on TCP `port`, from the kernel's tables of IPv4
// and IPv6 sockets: IPv4 as dotted quads, IPv6 as 32 hex digits.
function listeningOn(port) {
  const addresses = [];
  for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
    for (const line of readFileSync(table, 'utf8').trim().split('\n').slice(1)) {
      const [, local, , state] = line.trim().split(/\s+/);
      const [address, hexPort] = local.split(':');
      if (state !== '0A' || parseInt(hexPort, 16) !== port) {
        continue;  // not listening, or another port
      }
      // The kernel writes an IPv4 address as one 32-bit word in the machine's byte order.
      addresses.push(address.length === 8
        ? Buffer.from(address, 'hex').reverse().join('.') : address);
    }
  }
  return addresses;
}

// Whether a TCP connection to `host`:`port` is taken, within 5 s.
function connects(host, port) {
  return new Promise((resolve) => {
    const socket = connect({ host, port, timeout: 5000 });
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('timeout', () => {
      socket.destroy();
      resolve(false);
    });
    socket.once('error', () => resolve(false));
  });
}

async function main() {
  // The command script/web --serve runs, on a port the system chooses.
  const server = spawn(process.execPath, [SERVE, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  try {
    const url = await new Promise((resolve, reject) => {
      let said = '';
      const timer = setTimeout(() => reject(new Error('FAILED: no address within 10 s')), 10000);
      server.stdout.on('data', (data) => {
        said += data;
        const address = / at (http:\/\/\S+)/.exec(said);
        if (address) {
          clearTimeout(timer);
          resolve(address[1]);
        }
      });
      server.once('exit', (code) => reject(new Error(`FAILED: serve.mjs ended (${code}): ${said}`)));
    });
    const port = Number(new URL(url).port);
    const page = await fetch(`http://127.0.0.1:${port}/`);
    if (page.status !== 200 || !(await page.text()).includes('id="Form1"')) {
      fail(`http://127.0.0.1:${port}/ answers ${page.status}, not the page`);
    }
    const bound = listeningOn(port);
    if (JSON.stringify(bound) !== JSON.stringify(['127.0.0.1'])) {
      fail(`the sockets listening on port ${port} are bound to ${JSON.stringify(bound)}, not ` +
        'to 127.0.0.1 alone');
    }
    // Every other address of this machine's but the link-local ones, which name no interface
    // without a zone.
    const others = Object.values(networkInterfaces()).flat()
      .filter((i) => !i.internal && !i.address.startsWith('fe80:')).map((i) => i.address);
    for (const address of others) {
      if (await connects(address, port)) {
        fail(`serve.mjs takes a connection on ${address}:${port}, this machine's other address`);
      }
    }
    console.log(`ok: ${url} answers with the page, its one socket bound to 127.0.0.1; ` +
      `${others.length ? `refused on ${others.join(', ')}` : 'this machine has no other address'}`);
  } finally {
    server.kill('SIGTERM');
    await ended;
  }
}

main().catch((error) => {
  console.error(error.message ?? error);
  process.exit(1);
});
