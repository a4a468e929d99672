// Taps as a phone delivers them, through the real page: a touch whose start and end land in one
// frame, a tap that switches screens, and the first probe launch with the arrow pressed early.
//   node --test tests/web/taps_suite.mjs        (the page built in build/web, or STARFOLD_WEB_DIR)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { VIEWPORTS } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';
import { servedSite } from './support/served_site.mjs';
import { galaxyNames, homePlanet, playCentredGalaxy } from './support/journeys.mjs';

const site = servedSite();
const viewport = VIEWPORTS.landscape;
const launchPrompt = 'Touch where you want to launch space probe';
const nextTurnHint = 'To finish turn, touch arrow button in the top-right corner';
// The first turn points at the arrow after this long.
const idleHintSeconds = 30;

describe(`taps on a phone ${viewport.width}x${viewport.height}`, () => {
  let context;
  let game;
  let home;
  let galaxyOpenedAt;
  const shot = (name) => join(site.shots, `taps-${name}.png`);

  before(async () => {
    context = await site.browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
    game = new GamePage(page, viewport);
    await game.open(site.url);
    await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the galaxy strip');
    home = await homePlanet(galaxyNames[0]);
    await playCentredGalaxy(game);
    galaxyOpenedAt = Date.now();
  });

  after(async () => {
    await context?.close();
  });

  const planetScreenShown = () => game.waitFor('/PlanetCanvas/PlanetUI/Back', (p) => p.shown, 'the planet screen');
  const galaxyScreenShown = () => game.waitFor('/Canvas/TurnCount', (p) => p.shown, 'the galaxy screen');

  async function openPlanetWindow(tap) {
    const planet = await game.waitFor(home, (p) => p.shown, 'the home planet');
    await tap({ x: planet.x, y: planet.y });
    await game.frames(5);
  }

  it('opens the planet window and its information panel on a touch that starts and ends in one frame', async () => {
    await openPlanetWindow((point) => game.quickTap(point));
    assert.ok(await game.shown('/PopupCanvas/PopupWindow'), 'the planet window is open');
    // The panel shows the same planet, so it gives way where the window lands on it; it must
    // not be the tap that closed it.
    const panel = await game.probe('/Canvas/WarshipInfo');
    if (!panel.shown) {
      const frames = [];
      for (const size of ['FrameS', 'FrameM', 'FrameL']) {
        const frame = await game.probe(`/PopupCanvas/PopupWindow/${size}`);
        if (frame.shown) frames.push(frame);
      }
      const meet = (a, b) => a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
      assert.ok(frames.some((frame) => meet(frame, panel)), 'the information panel stays open unless the window covers it');
    }
    await game.screenshot(shot('quick-planet-window'));
  });

  it('lets Back on the planet screen reach nothing on the galaxy screen, quick or slow', async () => {
    for (const tap of ['quickTap', 'tap', 'quickTap', 'tap']) {
      await openPlanetWindow((point) => game.tap(point));
      await game.tapOn('/PopupCanvas/PopupWindow/FrameL');
      await planetScreenShown();
      const back = GamePage.centre(await game.probe('/PlanetCanvas/PlanetUI/Back'));
      await game[tap](back);
      await galaxyScreenShown();
      await game.frames(10);
      assert.equal(await game.shown('/Canvas/Dialog'), false, `a ${tap} on Back opened a dialog of the galaxy screen`);
    }
  });

  it('keeps the launch prompt past the idle hint, and the arrow says why the turn waits', async () => {
    await openPlanetWindow((point) => game.tap(point));
    await game.tapOn('/PopupCanvas/PopupWindow/FrameL');
    await planetScreenShown();
    const wait = galaxyOpenedAt + (idleHintSeconds + 2) * 1000 - Date.now();
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
    const launch = '/PlanetCanvas/Buildings/Window/List/Content/Item0/Button';
    await game.tapOn(launch);
    await galaxyScreenShown();
    await game.frames(30);
    assert.equal((await game.probe('/Canvas/Message')).text, launchPrompt);

    await game.tapOn('/Canvas/NextTurn');
    await game.frames(10);
    const why = (await game.probe('/Canvas/Message')).text;
    assert.notEqual(why, '', 'the refused turn end says why');
    assert.notEqual(why, nextTurnHint, 'the refusal does not point at the arrow again');
    assert.equal((await game.probe('/Canvas/TurnCount')).text, '1');
    await game.screenshot(shot('turn-end-refused'));
  });

  it('logged no uncaught error and no WebGL error', () => {
    assert.deepEqual(game.problems, []);
  });
});
