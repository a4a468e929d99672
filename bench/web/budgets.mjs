// Budgets of the browser build, printed as one table:
//   - what a first visit downloads, as sent compressed (the page, the program, its packed files,
//     the icons: each once, the service worker keeping what the page fetched);
//   - the time from navigation to the first drawn menu frame, in headless Chromium (the median of
//     a few fresh visits), on the cores this program was given, or on BENCH_CORES (a taskset list
//     such as "0,1") for the figure of a given number of cores;
//   - the script time of each frame over Kepler's turn-end glide on the phone viewport, 300
//     frames: the time the game's animation-frame callback runs.
//   node bench/web/budgets.mjs [PAGE_FOLDER]        (default build/web)
import { execFileSync, spawnSync } from 'node:child_process';
import { readdir, stat } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../web/serve.mjs';
import { launchBrowser, VIEWPORTS } from '../../tests/web/support/browser.mjs';
import { GamePage } from '../../tests/web/support/game_page.mjs';
import { endTurn, playCentredGalaxy, showCard } from '../../tests/web/support/journeys.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, '../../build/web');
const viewport = VIEWPORTS.landscape;
const GlideFrames = 300;
const StartRuns = 3;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Each file once, as its brotli copy where the build wrote one.
async function downloadBytes() {
  const names = await readdir(site);
  let raw = 0;
  let sent = 0;
  for (const name of names.filter((n) => !n.endsWith('.br') && !n.endsWith('.gz'))) {
    const size = (await stat(join(site, name))).size;
    raw += size;
    sent += names.includes(`${name}.br`) ? (await stat(join(site, `${name}.br`))).size : size;
  }
  return { raw, sent };
}

async function newGame(browser) {
  const page = await browser.newPage();
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
  return new GamePage(page, viewport);
}

// Run in a child, browser and all, so BENCH_CORES holds the whole start-up.
async function firstFrameTimes() {
  const { server, url } = await startServer(site);
  const times = [];
  try {
    for (let run = 0; run < StartRuns; ++run) {
      const browser = await launchBrowser();
      try {
        const game = await newGame(browser);
        times.push(await game.open(url));
      } finally {
        await browser.close();
      }
    }
  } finally {
    server.close();
  }
  return times;
}

// Each animation-frame callback of the page is timed while the list is there to take it.
function timeAnimationFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    window.starfoldFrameTimes?.push(performance.now() - start);
  });
}

async function glideFrameTimes() {
  const { server, url } = await startServer(site);
  const browser = await launchBrowser();
  try {
    const game = await newGame(browser);
    await game.page.evaluateOnNewDocument(timeAnimationFrames);
    await game.open(url);
    await showCard(game, 'Kepler');
    await playCentredGalaxy(game);
    await game.frames(30);
    let times = [];
    await endTurn(game, async () => {
      await game.page.evaluate(() => { window.starfoldFrameTimes = []; });
      await game.page.waitForFunction((n) => window.starfoldFrameTimes.length >= n, { timeout: 300000, polling: 200 }, GlideFrames);
      times = await game.page.evaluate((n) => window.starfoldFrameTimes.slice(0, n), GlideFrames);
    });
    return times;
  } finally {
    await browser.close();
    server.close();
  }
}

if (process.argv.includes('--first-frames')) {
  console.log(JSON.stringify(await firstFrameTimes()));
  process.exit(0);
}

const download = await downloadBytes();
const cores = process.env.BENCH_CORES;
const startUp = [process.execPath, fileURLToPath(import.meta.url), site, '--first-frames'];
const started = cores ? spawnSync('taskset', ['-c', cores, ...startUp], { encoding: 'utf8' })
  : spawnSync(startUp[0], startUp.slice(1), { encoding: 'utf8' });
if (started.status !== 0) throw new Error(`the start-up run failed: ${started.stderr}`);
const starts = JSON.parse(started.stdout.trim().split('\n').pop());
const glide = await glideFrameTimes();

const rows = [
  ['first visit download, as sent', `${(download.sent / 1048576).toFixed(2)} MB (${(download.raw / 1048576).toFixed(2)} MB raw)`, '<= 3 MB'],
  [`first menu frame, ${cores ? `cores ${cores}` : 'cores given'}`, `${Math.round(median(starts))} ms (runs: ${starts.map(Math.round).join(', ')})`, '<= 2000 ms'],
  [`script per frame, Kepler glide, ${glide.length} frames`, `median ${median(glide).toFixed(2)} ms, worst ${Math.max(...glide).toFixed(2)} ms`, 'median <= 4 ms'],
];
console.log(`${'Web budget'.padEnd(44)}${'Measured'.padEnd(48)}Goal`);
for (const [name, value, goal] of rows) console.log(`${name.padEnd(44)}${value.padEnd(48)}${goal}`);
console.log(`(chromium ${execFileSync('chromium', ['--version'], { encoding: 'utf8' }).trim().split(' ')[1]}, WebGL on SwiftShader)`);
