// Serves the built page from 127.0.0.1 only. As a program: `node web/serve.mjs FOLDER [PORT]`
// prints the address to open; the browser tests import startServer.
// Every answer can be revalidated (ETag, Last-Modified, 304), and a file with a precompressed
// copy beside it (FILE.br, FILE.gz, written by the build) is sent as that copy when the browser
// accepts it, as any static host that serves precompressed files does.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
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

// The precompressed copies, best first, by the suffix the build gives them.
const ENCODINGS = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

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

// The codings the request accepts, from "br;q=1.0, gzip, *;q=0" and the like.
function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

async function fileStats(path) {
  try {
    const stats = await stat(path);
    return stats.isFile() ? stats : null;
  } catch {
    return null;
  }
}

// The file or the best precompressed copy of it the request accepts, and whether copies exist.
async function representation(file, acceptEncoding) {
  const plain = await fileStats(file);
  if (plain === null) return null;
  const accepted = acceptedEncodings(acceptEncoding);
  let varies = false;
  let chosen = { path: file, stats: plain, encoding: null };
  for (const { name, suffix } of ENCODINGS) {
    const stats = await fileStats(file + suffix);
    // A copy older than its file is left from an earlier build.
    if (stats === null || stats.mtimeMs < plain.mtimeMs) continue;
    varies = true;
    if (chosen.encoding === null && accepted.has(name)) chosen = { path: file + suffix, stats, encoding: name };
  }
  return { ...chosen, varies };
}

// Whether the browser's copy is still this one: If-None-Match wins over If-Modified-Since.
function notModified(request, etag, modified) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) {
    return match.trim() === '*' || match.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag);
  }
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified.getTime() / 1000) * 1000 <= since;
}

export function startServer(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url);
    const method = request.method;
    if (method !== 'GET' && method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    if (file === null) {
      response.writeHead(403).end();
      return;
    }
    const chosen = await representation(file, request.headers['accept-encoding']);
    if (chosen === null) {
      response.writeHead(404).end();
      return;
    }
    const { stats, encoding } = chosen;
    const etag = `"${stats.size.toString(16)}-${Math.floor(stats.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
    // Always revalidated: the service worker decides what is kept, and a 304 costs no body.
    const headers = {
      'Cache-Control': 'no-cache',
      ETag: etag,
      'Last-Modified': stats.mtime.toUTCString(),
      ...(chosen.varies && { Vary: 'Accept-Encoding' }),
    };
    if (notModified(request, etag, stats.mtime)) {
      response.writeHead(304, headers).end();
      return;
    }
    try {
      const body = method === 'HEAD' ? null : await readFile(chosen.path);
      response.writeHead(200, {
        ...headers,
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': stats.size,
        ...(encoding && { 'Content-Encoding': encoding }),
      });
      response.end(body ?? undefined);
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
