// Saves of the browser build are kept for good and honestly reported: a turn shows as ended only
// once IndexedDB holds its save, a page hidden and closed right after keeps it, one closed while
// the store runs says so at the next start, and a store that IndexedDB refuses (a write that
// throws, a quota used up) says why on the message line while the last kept turn and its backup
// stay as they were.
//   node --test tests/web/durable_saves_suite.mjs   (the page built in build/web, or STARFOLD_WEB_DIR)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { VIEWPORTS } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';
import { servedSite } from './support/served_site.mjs';
import { centredCard, endTurn, playCentredGalaxy } from './support/journeys.mjs';

const site = servedSite();
const viewport = VIEWPORTS.landscape;
const notSaved = 'Progress could not be saved: browser storage full';
const lastNotSaved = 'Last turn was not saved; resumed from the turn before';

// A fresh profile for each case: no saves, no preferences.
async function freshPlayer(context) {
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
  return new GamePage(page, viewport);
}

// The turn counts of the progress file and its backup as IndexedDB holds them, read beside the game.
function storedTurns(game, galaxy) {
  return game.page.evaluate(async (name) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('/data');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const turnOf = (file) => new Promise((resolve, reject) => {
      const request = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/data/${file}`);
      request.onsuccess = () => resolve(request.result ? JSON.parse(new TextDecoder().decode(request.result.contents)).TurnCount : null);
      request.onerror = () => reject(request.error);
    });
    const turns = { progress: await turnOf(`${name}_save.json`), backup: await turnOf(`${name}_save.bak.json`) };
    db.close();
    return turns;
  }, galaxy);
}

async function openGalaxy(game) {
  await game.open(site.url);
  await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the menu');
  const galaxy = (await centredCard(game)).name;
  await playCentredGalaxy(game);
  return galaxy;
}

const messageLine = async (game) => (await game.probe('/Canvas/Message')).text;

// A busy phone: every store takes two seconds more to commit.
function slowStores(game) {
  return game.page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBTransaction.prototype.commit = function () {};
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      const until = performance.now() + 2000;
      const stall = () => {
        if (performance.now() < until) this.count().onsuccess = stall;
      };
      stall();
      return request;
    };
  });
}

describe('saves kept in the browser', () => {
  let context;

  before(async () => {
    context = await site.browser.createBrowserContext();
  });

  after(async () => {
    await context?.close();
  });

  it('shows the next turn only once IndexedDB holds its save, so a page hidden and closed at once keeps it', async (t) => {
    const game = await freshPlayer(context);
    const galaxy = await openGalaxy(game);
    assert.equal(await endTurn(game), '2');
    const store = await game.page.evaluate(() => Module.starfoldStorage.lastStore);

    await slowStores(game);
    assert.equal(await endTurn(game), '3');
    assert.deepEqual(await storedTurns(game, galaxy), { progress: 2, backup: 1 }, 'stored before the counter moved on');
    // Hidden, as a phone leaves the tab, then closed with no time for anything more.
    await game.page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await game.page.close();

    const again = await freshPlayer(context);
    await again.open(site.url);
    const progress = await again.waitFor('/Canvas/Progress', (p) => p.shown && p.text !== '', 'the saved progress');
    assert.equal(progress.text, 'Progress: 2 turns');
    assert.equal((await playCentredGalaxy(again)).text, '3');
    await again.page.close();
    t.diagnostic(`the IndexedDB store of ${store.files.join(', ')} took ${store.milliseconds.toFixed(1)} ms`);
  });

  it('says so on the message line when the page closed before the store of the last turn ended', async () => {
    const game = await freshPlayer(context);
    const galaxy = await openGalaxy(game);
    const turn = (await game.probe('/Canvas/TurnCount')).text;
    const stored = await storedTurns(game, galaxy);
    await slowStores(game);
    await game.tapOn('/Canvas/NextTurn');
    if (await game.shown('/Canvas/Dialog/Confirm')) await game.tapOn('/Canvas/Dialog/Confirm');
    await game.page.waitForFunction(() => Module.starfoldStorage.busy, { timeout: 60000 });
    await game.page.close();

    const again = await freshPlayer(context);
    await again.open(site.url);
    assert.deepEqual(await storedTurns(again, galaxy), stored, 'the cut store left the turn before');
    assert.equal((await playCentredGalaxy(again)).text, turn);
    await again.waitFor('/Canvas/Message', (p) => p.text === lastNotSaved, 'the notice of the turn not saved');
    await again.page.close();
  });

  it('says why on the message line when IndexedDB refuses a save, and keeps the last stored turn and backup', async () => {
    const game = await freshPlayer(context);
    const galaxy = await openGalaxy(game);
    // A galaxy played before in this profile goes on from its progress.
    const first = Number((await game.probe('/Canvas/TurnCount')).text);
    await endTurn(game);
    await endTurn(game);
    const kept = { progress: first + 1, backup: first };
    assert.deepEqual(await storedTurns(game, galaxy), kept);

    await game.page.evaluate(() => {
      window.keptPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    for (let refused = 0; refused < 2; ++refused) {
      await endTurn(game);
      await game.waitFor('/Canvas/Message', (p) => p.text === notSaved, 'the refusal on the message line');
      if (refused === 0) await game.screenshot(join(site.shots, 'save-refused-landscape.png'));
      await game.storageSettled();
      assert.deepEqual(await storedTurns(game, galaxy), kept, 'nothing replaced in the store');
    }
    assert.equal(JSON.parse(await game.readDataFile(`${galaxy}_save.bak.json`)).TurnCount, kept.progress,
      'the backup is still the last stored turn, not one the store refused');

    await game.page.evaluate(() => {
      IDBObjectStore.prototype.put = window.keptPut;
    });
    const shown = Number(await endTurn(game));
    assert.notEqual(await messageLine(game), notSaved);
    assert.deepEqual(await storedTurns(game, galaxy), { progress: shown - 1, backup: kept.progress });
    await game.page.close();
  });

  it('says so when the storage quota is used up, and the next start resumes from what the store holds', async () => {
    // A profile of its own, its quota set before the page opens the database that would go on
    // with the quota it found.
    const own = await site.browser.createBrowserContext();
    const game = await freshPlayer(own);
    const cdp = await game.session();
    const origin = new URL(site.url).origin;
    try {
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
      const galaxy = await openGalaxy(game);
      assert.equal(await endTurn(game), '2');
      await game.waitFor('/Canvas/Message', (p) => p.text === notSaved, 'the refusal on the message line');
      await game.storageSettled();
      assert.deepEqual(await storedTurns(game, galaxy), { progress: null, backup: null });
      // Still used up through the reload, so the page's own flush as it goes is refused too.
      await game.open();
      await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the menu after the reload');
      assert.equal((await playCentredGalaxy(game)).text, '1');
    } finally {
      await cdp.send('Storage.overrideQuotaForOrigin', { origin });
      await own.close();
    }
  });
});
