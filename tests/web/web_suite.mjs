// The browser build played by touch on a phone: menu, galaxy strip, tutorial, galaxy screen,
// planet window and screen, pan, pinch, end of turn, saves and preferences across reloads,
// resizing, offline start and a clean console. Screenshots land in screenshots/ beside this file.
//   node --test tests/web/web_suite.mjs        (the page built in build/web, or STARFOLD_WEB_DIR)
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../web/serve.mjs';
import { launchBrowser, VIEWPORTS } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';
import { centredCard, endTurn, galaxyNames, homePlanet, playCentredGalaxy, showCard, swipeStrip } from './support/journeys.mjs';
import { greyBox, regionStats } from './support/png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.STARFOLD_WEB_DIR || join(here, '../../build/web');
const shots = process.env.STARFOLD_SCREENSHOT_DIR || join(here, 'screenshots');

let server;
let url;
let browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  ({ server, url } = await startServer(site));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A point of the target that none of the shown covers lies under, for a tap that must reach it.
async function uncoveredPoint(game, target, covers) {
  const area = await game.probe(target);
  const shown = [];
  for (const cover of covers) {
    const c = await game.probe(cover);
    if (c.found && c.shown) shown.push(c);
  }
  const inside = (p, r) => p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
  for (let row = 1; row < 8; ++row) {
    for (let column = 1; column < 8; ++column) {
      const point = { x: area.x + (area.width * column) / 8, y: area.y + (area.height * row) / 8 };
      if (!shown.some((c) => inside(point, c))) return point;
    }
  }
  assert.fail(`${target} is covered everywhere by ${covers.join(', ')}`);
}

for (const [orientation, viewport] of Object.entries(VIEWPORTS)) {
  describe(`phone ${orientation} ${viewport.width}x${viewport.height}`, () => {
    let game;
    let galaxy;
    let home;
    let soundVolume;
    const shot = (name) => join(shots, `${name}-${orientation}.png`);
    // From CSS pixels of the probe to the screenshot's device pixels.
    const ratio = viewport.deviceScaleFactor;
    const scaled = (p) => ({ x: p.x * ratio, y: p.y * ratio, width: p.width * ratio, height: p.height * ratio });

    let context;

    // Each phone is a fresh browser profile: no saves, no preferences, no service worker.
    before(async () => {
      context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
      game = new GamePage(page, viewport);
    });

    after(async () => {
      await context?.close();
    });

    it('starts on the menu with the title and a galaxy card', async () => {
      await game.open(url);
      await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the galaxy strip');
      await game.frames(20);
      const image = await game.screenshot(shot('menu'));
      const title = await game.probe('/Canvas/Title');
      assert.equal(title.text, 'STARFOLD');
      assert.ok(regionStats(image, scaled(title)).bright > 0.04, 'the title is drawn in light letters');
      const card = (await centredCard(game)).card;
      assert.ok(card.x >= 0 && card.x + card.width <= viewport.width, 'the middle card lies on the screen');
      assert.ok(regionStats(image, scaled(card)).coloured > 0.05, 'the middle card shows its galaxy');
      const canvas = await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
      assert.deepEqual(canvas, [viewport.width * ratio, viewport.height * ratio], 'the canvas is drawn at the pixel ratio');
    });

    it('keeps a sound volume set in the options', async () => {
      await game.tapOn('/Canvas/SettingsButton');
      const slider = await game.waitFor('/Canvas/OptionsPanel/SoundFXVolSlider', (p) => p.shown, 'the options panel');
      const handle = GamePage.centre(await game.probe('/Canvas/OptionsPanel/SoundFXVolSlider/Handle'));
      const target = { x: slider.x + slider.width * 0.3, y: handle.y };
      await game.gesture([handle], [target]);
      const preferences = JSON.parse(await game.readDataFile('preferences.json'));
      soundVolume = preferences.SoundFXVol;
      assert.ok(soundVolume > 0.1 && soundVolume < 0.6, `the drag set the volume, got ${soundVolume}`);
      await game.tapOn('/Canvas/OptionsPanel/CloseButton');
      await game.waitFor('/Canvas/OptionsPanel', (p) => !p.shown, 'the options panel closing');
    });

    it('moves the galaxy strip to the next card on a swipe', async () => {
      const first = (await centredCard(game)).name;
      await swipeStrip(game, 'next');
      galaxy = (await centredCard(game)).name;
      assert.equal(galaxy, galaxyNames[galaxyNames.indexOf(first) + 1]);
    });

    it('opens the galaxy from Play, skipping the tutorial', async () => {
      const turn = await playCentredGalaxy(game);
      assert.equal(turn.text, '1');
      home = await homePlanet(galaxy);
      await game.frames(30);
      await game.screenshot(shot('galaxy'));
    });

    it('opens the home planet window on a tap, and the planet screen from it', async () => {
      const planet = await game.waitFor(home, (p) => p.shown, 'the home planet');
      await game.tap({ x: planet.x, y: planet.y });
      await game.waitFor('/PopupCanvas/PopupWindow', (p) => p.shown, 'the planet window');
      const name = await game.probe('/PopupCanvas/PopupWindow/PlanetInfo/PlanetName');
      assert.equal(name.text, home);
      let frame = null;
      for (const size of ['FrameS', 'FrameM', 'FrameL']) {
        if (await game.shown(`/PopupCanvas/PopupWindow/${size}`)) frame = `/PopupCanvas/PopupWindow/${size}`;
      }
      assert.ok(frame, 'the window has a frame');
      await game.frames(10);
      await game.screenshot(shot('planet-window'));
      await game.tap(await uncoveredPoint(game, frame, ['/Canvas/ObjectiveStars/Progress']));
      await game.waitFor('/PlanetCanvas/PlanetUI/Back', (p) => p.shown, 'the planet screen');
      await game.frames(30);
      await game.screenshot(shot('planet'));
    });

    it('lays the planet screen out again when the phone turns, and goes back to the galaxy', async () => {
      const turned = { ...viewport, width: viewport.height, height: viewport.width, isLandscape: !viewport.isLandscape };
      const inside = (r, v) => r.x >= -1 && r.y >= -1 && r.x + r.width <= v.width + 1 && r.y + r.height <= v.height + 1;
      const apart = (a, b) => a.x + a.width <= b.x + 1 || b.x + b.width <= a.x + 1 || a.y + a.height <= b.y + 1 || b.y + b.height <= a.y + 1;
      for (const v of [turned, viewport]) {
        await game.page.setViewport(v);
        await game.frames(20);
        const planet = await game.probe('/PlanetCanvas/PlanetView');
        const buildings = await game.probe('/PlanetCanvas/Buildings');
        for (const [name, part] of [['planet', planet], ['building window', buildings]]) {
          assert.ok(inside(part, v), `the ${name} lies on the ${v.width}x${v.height} screen: ${JSON.stringify(part)}`);
        }
        assert.ok(apart(planet, buildings), 'the planet and the building window do not overlap');
        if (v === turned) await game.screenshot(shot('planet-turned'));
      }
      await game.tapOn('/PlanetCanvas/PlanetUI/Back');
      await game.waitFor('/Canvas/TurnCount', (p) => p.shown, 'the galaxy screen again');
      await game.frames(10);
    });

    it('pans on a drag and zooms on a pinch, the minimap outline following', async () => {
      const before = await game.probe('/Main Camera');
      const mid = { x: viewport.width * 0.55, y: viewport.height * 0.5 };
      await game.gesture([mid], [{ x: mid.x - viewport.width * 0.2, y: mid.y }]);
      const panned = await game.probe('/Main Camera');
      assert.ok(panned.worldX > before.worldX + 1, `a drag to the left moves the view right: ${before.worldX} -> ${panned.worldX}`);

      const minimap = await game.probe('/Canvas/Minimap');
      const outline = greyBox(await game.screenshot(shot('galaxy-panned')), scaled(minimap));
      assert.ok(outline, 'the minimap outlines the view');
      const spread = viewport.width * 0.12;
      await game.gesture([{ x: mid.x - 20, y: mid.y }, { x: mid.x + 20, y: mid.y }],
        [{ x: mid.x - spread, y: mid.y }, { x: mid.x + spread, y: mid.y }]);
      const zoomed = await game.probe('/Main Camera');
      assert.ok(zoomed.halfHeight < panned.halfHeight * 0.95, `spreading fingers zooms in: ${panned.halfHeight} -> ${zoomed.halfHeight}`);
      await game.frames(5);
      const smaller = greyBox(await game.screenshot(shot('galaxy-zoomed')), scaled(minimap));
      assert.ok(smaller.width < outline.width * 0.97 && smaller.height < outline.height * 0.97,
        `the outline shrinks with the view: ${JSON.stringify(outline)} -> ${JSON.stringify(smaller)}`);
      assert.equal(Math.abs(zoomed.worldX - panned.worldX) < panned.halfHeight, true, 'a pinch does not fling the view');
    });

    it('ends a turn from the arrow', async () => {
      assert.equal(await endTurn(game), '2');
      await game.frames(20);
      await game.screenshot(shot('galaxy-turn2'));
    });

    it('keeps the progress and the preference after a reload, and resumes at turn 2', async () => {
      await game.storageSettled();
      await game.open();
      await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the menu after the reload');
      const preferences = JSON.parse(await game.readDataFile('preferences.json'));
      assert.equal(preferences.SoundFXVol, soundVolume);
      await game.tapOn('/Canvas/SettingsButton');
      const slider = await game.waitFor('/Canvas/OptionsPanel/SoundFXVolSlider', (p) => p.shown, 'the options panel');
      const handle = GamePage.centre(await game.probe('/Canvas/OptionsPanel/SoundFXVolSlider/Handle'));
      assert.ok(Math.abs((handle.x - slider.x) / slider.width - soundVolume) < 0.1, 'the slider shows the kept volume');
      await game.tapOn('/Canvas/OptionsPanel/CloseButton');
      await showCard(game, galaxy);
      const progress = await game.waitFor('/Canvas/Progress', (p) => p.shown && p.text !== '', 'the saved progress');
      assert.match(progress.text, /\b1 turn\b|\b2 turns\b/);
      // The galaxy's next tutorial chapter may come first.
      const turn = await playCentredGalaxy(game);
      assert.equal(turn.text, '2');
    });

    it('lays the screen out again when the viewport changes size', async () => {
      const narrow = { ...viewport, width: Math.round(viewport.width * 0.8) };
      await game.page.setViewport(narrow);
      await game.frames(20);
      const arrow = await game.probe('/Canvas/NextTurn');
      assert.ok(arrow.x + arrow.width <= narrow.width + 1 && arrow.x + arrow.width > narrow.width * 0.85,
        `the arrow keeps to the new right edge: ${JSON.stringify(arrow)}`);
      const canvas = await game.page.evaluate(() => document.getElementById('canvas').width);
      assert.equal(canvas, narrow.width * viewport.deviceScaleFactor);
      await game.screenshot(shot('galaxy-resized'));
      await game.page.setViewport(viewport);
      await game.frames(10);
    });

    it('starts offline from the service worker', async () => {
      await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
      await game.page.setOfflineMode(true);
      try {
        await game.open();
        await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the menu offline');
      } finally {
        await game.page.setOfflineMode(false);
      }
    });

    it('logged no uncaught error and no WebGL error', async () => {
      const glError = await game.page.evaluate(() => document.getElementById('canvas').getContext('webgl').getError());
      assert.equal(glError, 0);
      assert.deepEqual(game.problems, []);
    });
  });
}
