// Serves the built page from 127.0.0.1 only. As a program: `node web/serve.mjs FOLDER [PORT]`
// prints the address to open; the browser tests import startServer.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Resolves a request path inside the folder; null for anything that would leave it.
function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const full = normalize(join(root, path));
  return full === root || full.startsWith(root + sep) ? full : null;
}

export function startServer(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url);
    if (request.method !== 'GET' || file === null) {
      response.writeHead(request.method !== 'GET' ? 405 : 403).end();
      return;
    }
    try {
      const body = await readFile(file);
      // Always revalidated: the service worker decides what is kept.
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const tryPort = (p) => startServer(folder, p).catch((error) => {
    if (error.code === 'EADDRINUSE' && p !== 0) return tryPort(0);
    throw error;
  });
  const { url } = await tryPort(Number(port ?? 8016));
  console.log(`Starfold is served at ${url} (Ctrl+C stops it)`);
}
