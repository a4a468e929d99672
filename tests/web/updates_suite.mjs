// Downloads and updates of the browser build: what the server answers (revalidation,
// precompressed copies), what a phone's first visit downloads, how a new build takes over, and
// a console that keeps the alien's plans to itself.
//   node --test tests/web/updates_suite.mjs     (the page built in build/web, or STARFOLD_WEB_DIR)
import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { startServer } from '../../web/serve.mjs';
import { launchBrowser, VIEWPORTS } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';
import { endTurn, playCentredGalaxy } from './support/journeys.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.STARFOLD_WEB_DIR || join(here, '../../build/web');
const viewport = VIEWPORTS.landscape;
// What Chromium asks for.
const BrowserEncodings = 'gzip, deflate, br, zstd';

// One plain request, with nothing decoded, so the test sees the bytes as sent.
function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    request(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const DECODE = { br: brotliDecompressSync, gzip: gunzipSync };

// Every answer the server starts, with its path, status, body length and coding.
function recordAnswers(server) {
  const answers = [];
  server.on('request', (incoming, response) => {
    const writeHead = response.writeHead.bind(response);
    response.writeHead = (status, headers = {}) => {
      answers.push({
        path: new URL(incoming.url, 'http://localhost').pathname,
        status,
        bytes: Number(headers['Content-Length'] ?? 0),
        encoding: headers['Content-Encoding'] ?? null,
      });
      return writeHead(status, headers);
    };
  });
  return answers;
}

// The files the service worker keeps, as its list names them.
async function cachedFiles(folder) {
  const worker = await readFile(join(folder, 'service-worker.js'), 'utf8');
  return [...worker.matchAll(/^ {2}'\.\/([^']+)',$/gm)].map((m) => m[1]);
}

const pathOf = (file) => (file === 'index.html' ? '/' : `/${file}`);

async function phone(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
  return { context, game: new GamePage(page, viewport) };
}

const controlled = (game) => game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });

describe('the server', () => {
  let server;
  let url;

  before(async () => {
    ({ server, url } = await startServer(site));
  });

  after(() => server?.close());

  it('sends the precompressed copy the browser accepts, with the file type and Vary', async () => {
    const codings = [
      { accept: BrowserEncodings, encoding: 'br' },
      { accept: 'gzip', encoding: 'gzip' },
      { accept: 'br;q=0, gzip;q=0.5', encoding: 'gzip' },
      { accept: 'identity', encoding: undefined },
      { accept: undefined, encoding: undefined },
    ];
    const files = [
      { file: 'starfold.wasm', type: 'application/wasm' },
      { file: 'starfold.data', type: 'application/octet-stream' },
      { file: 'starfold.js', type: 'text/javascript; charset=utf-8' },
      { file: 'index.html', type: 'text/html; charset=utf-8' },
    ];
    for (const { file, type } of files) {
      const raw = await readFile(join(site, file));
      for (const { accept, encoding } of codings) {
        const answer = await get(url + pathOf(file).slice(1), accept === undefined ? {} : { 'accept-encoding': accept });
        const what = `${file} for "${accept}"`;
        assert.equal(answer.status, 200, what);
        assert.equal(answer.headers['content-type'], type, what);
        assert.equal(answer.headers['content-encoding'], encoding, what);
        assert.equal(answer.headers.vary, 'Accept-Encoding', what);
        assert.equal(Number(answer.headers['content-length']), answer.body.length, what);
        assert.ok((encoding ? DECODE[encoding](answer.body) : answer.body).equals(raw), `${what} decodes to the file`);
        if (encoding) assert.ok(answer.body.length < raw.length * 0.6, `${what} is sent smaller: ${answer.body.length} of ${raw.length}`);
      }
    }
    const icon = await get(`${url}icon-192.png`, { 'accept-encoding': BrowserEncodings });
    assert.equal(icon.headers['content-encoding'], undefined, 'a picture has no copy');
    assert.equal(icon.headers.vary, undefined, 'nor varies');
  });

  it('answers 304 while the browser holds the same copy, and the file otherwise', async () => {
    const first = await get(`${url}starfold.wasm`, { 'accept-encoding': BrowserEncodings });
    const { etag, 'last-modified': lastModified } = first.headers;
    assert.ok(etag && lastModified, `validators are sent: ${JSON.stringify(first.headers)}`);
    assert.equal(first.headers['cache-control'], 'no-cache');
    const cases = [
      { name: 'the same tag', headers: { 'if-none-match': etag }, status: 304 },
      { name: 'a list holding the tag', headers: { 'if-none-match': `"elsewhere", ${etag}` }, status: 304 },
      { name: 'another tag', headers: { 'if-none-match': '"elsewhere"' }, status: 200 },
      { name: 'the tag of another coding', headers: { 'if-none-match': etag, 'accept-encoding': 'gzip' }, status: 200 },
      { name: 'the same date', headers: { 'if-modified-since': lastModified }, status: 304 },
      { name: 'an older date', headers: { 'if-modified-since': new Date(0).toUTCString() }, status: 200 },
      { name: 'another tag beats the date', headers: { 'if-none-match': '"elsewhere"', 'if-modified-since': lastModified }, status: 200 },
    ];
    for (const c of cases) {
      const answer = await get(`${url}starfold.wasm`, { 'accept-encoding': BrowserEncodings, ...c.headers });
      assert.equal(answer.status, c.status, c.name);
      if (c.status === 304) {
        assert.equal(answer.body.length, 0, `${c.name}: no body`);
        assert.equal(answer.headers.etag, etag, `${c.name}: the tag again`);
        assert.equal(answer.headers.vary, 'Accept-Encoding', `${c.name}: Vary again`);
      }
    }
  });
});

describe(`a phone ${viewport.width}x${viewport.height}`, () => {
  let browser;

  before(async () => {
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
  });

  describe('first visit', () => {
    let server;
    let url;
    let answers;
    let context;
    let game;
    const alienLines = [];

    before(async () => {
      ({ server, url } = await startServer(site));
      answers = recordAnswers(server);
      ({ context, game } = await phone(browser));
      game.page.on('console', (message) => {
        if (message.text().startsWith('AI:')) alienLines.push(message.text());
      });
    });

    after(async () => {
      await context?.close();
      server?.close();
    });

    it('downloads each file once, compressed, and the worker keeps them all whole', async (t) => {
      await game.open(url);
      await controlled(game);
      const files = await cachedFiles(site);
      const downloads = (path) => answers.filter((a) => a.path === path && a.status === 200);
      for (const file of files) {
        assert.equal(downloads(pathOf(file)).length, 1, `${file} is downloaded once: ${JSON.stringify(answers.filter((a) => a.path === pathOf(file)))}`);
      }
      for (const file of ['starfold.wasm', 'starfold.data', 'starfold.js', 'index.html']) {
        assert.equal(downloads(pathOf(file))[0].encoding, 'br', `${file} comes compressed`);
      }
      const kept = await game.page.evaluate(async () => {
        const sizes = {};
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          for (const key of await cache.keys()) {
            sizes[new URL(key.url).pathname] = (await (await cache.match(key)).arrayBuffer()).byteLength;
          }
        }
        return sizes;
      });
      for (const file of files) {
        assert.equal(kept[`/${file}`], (await stat(join(site, file))).size, `the worker keeps all of ${file}`);
      }
      assert.equal(kept['/'], kept['/index.html'], 'the page is kept under the folder too');
      const sent = answers.filter((a) => a.status === 200).reduce((sum, a) => sum + a.bytes, 0);
      let raw = 0;
      for (const a of answers.filter((x) => x.status === 200)) raw += (await stat(join(site, a.path === '/' ? 'index.html' : a.path))).size;
      t.diagnostic(`first visit: ${raw} bytes of files, ${sent} bytes sent`);
    });

    it('ends a turn with none of the alien\'s plans on the console', async () => {
      await playCentredGalaxy(game);
      assert.equal(await endTurn(game), '2');
      assert.deepEqual(alienLines, []);
    });
  });

  describe('update', () => {
    let folder;
    let server;
    let url;
    let answers;
    let context;
    let game;

    before(async () => {
      folder = await mkdtemp(join(tmpdir(), 'starfold-site-'));
      await cp(site, folder, { recursive: true, preserveTimestamps: true });
      ({ server, url } = await startServer(folder));
      answers = recordAnswers(server);
      ({ context, game } = await phone(browser));
    });

    after(async () => {
      await context?.close();
      server?.close();
      if (folder) await rm(folder, { recursive: true, force: true });
    });

    // What a new build changes: its page, and so the worker's cache name.
    async function publishNewBuild() {
      const page = await readFile(join(folder, 'index.html'), 'utf8');
      await writeFile(join(folder, 'index.html'), page.replace('<head>', '<head>\n<meta name="starfold-build" content="next">'));
      for (const name of await readdir(folder)) {
        if (name.startsWith('index.html.')) await rm(join(folder, name));
      }
      const worker = await readFile(join(folder, 'service-worker.js'), 'utf8');
      const cache = /'(starfold-[0-9a-f]+)'/.exec(worker)[1];
      const next = `${cache}next`;
      await writeFile(join(folder, 'service-worker.js'), worker.replace(`'${cache}'`, `'${next}'`));
      return next;
    }

    const isNext = (game) => game.page.evaluate(() => document.querySelector('meta[name="starfold-build"]') !== null);

    it('takes over by the second reload, downloading only what changed', async () => {
      await game.open(url);
      await controlled(game);
      const next = await publishNewBuild();
      const since = answers.length;
      await game.open();
      await game.page.waitForFunction(async (name) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === name;
      }, { timeout: 60000, polling: 200 }, next);
      await game.open();
      assert.ok(await isNext(game), 'the second reload shows the new build');
      const downloaded = answers.slice(since).filter((a) => a.status === 200).map((a) => a.path);
      assert.deepEqual([...new Set(downloaded)].sort(), ['/', '/service-worker.js'], 'only the changed files are downloaded');
      assert.deepEqual(game.problems, []);
    });
  });
});
